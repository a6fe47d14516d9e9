#include "ShellFixture.h"
#include "app/transfer/TransferDialog.h"

#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

namespace ktr::app::testing {
namespace {

// The whole road of a read on real time: the serial control on a pseudo-terminal served by
// ktr640-sim, found through myini.ini's [serial] section as a user's cable would be.
class PtyTransfer : public ShellFixture {
protected:
    void SetUp() override {
        link = path(QStringLiteral("com1"));
        sim.start(QStringLiteral(KTR640_SIM_PATH),
                  {QStringLiteral("--link"), link, QStringLiteral("--image"),
                   path(QStringLiteral("radio.img"))});
        ASSERT_TRUE(sim.waitForStarted(5000));
        for (int i = 0; i < 100 && !QFileInfo::exists(link); ++i)
            QThread::msleep(50);
        ASSERT_TRUE(QFileInfo::exists(link)) << "ktr640-sim did not create its link";
    }

    void TearDown() override {
        form.reset();
        sim.terminate();
        sim.waitForFinished(5000);
    }

    QString link;
    QProcess sim;
};

TEST_F(PtyTransfer, ReadThroughTheSerialControl) {
    writeConfig({"[serial]", "com1=" + link});
    start();
    int gauge = -1;
    onNextModal<TransferDialog>([&gauge](TransferDialog& dialog) {
        dialog.transferButton()->click(); // about 25 s of waits, with events dispatched
        gauge = dialog.gauge()->value();
        dialog.closeButton()->click();
    });
    action("readItem")->trigger();
    EXPECT_EQ(gauge, 138);
    EXPECT_EQ(codeplug().channels.field(1, ChannelField::rxFrequency), "400.12500");
    EXPECT_EQ(codeplug().channels.field(1, ChannelField::alias), "CALL");
    EXPECT_EQ(form->windowTitle(), "KTR640    [400-470MHz]");
}

} // namespace
} // namespace ktr::app::testing
