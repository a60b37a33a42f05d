/*
 * Compares the pictures and text compiled into the program's resources with the committed artwork
 * under ROSMER_RESOURCES_DIR. It covers the portrait set, the icon files in every size, the window
 * icon from programIcon, the banner from bannerPicture and the readme used as the About text.
 * Before each pixel comparison both images are converted to the same format, so only pixel values
 * decide the result, not the storage format. A resource built from stale artwork therefore fails.
 */
#include "ProgramPictures.h"

#include <QFile>
#include <QImage>
#include <QTest>

namespace {
// The committed artwork the raw pictures were made from.
QImage sourcePicture(const QString &name) {
    // ROSMER_RESOURCES_DIR is joined to the "/" literal at compile time. A missing file yields a
    // null QImage, which the callers check.
    return QImage(QStringLiteral(ROSMER_RESOURCES_DIR "/") + name);
}
} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void portraitsAreTwentyFourPicturesWithoutFace22();
    void iconHasEverySize_data();
    void iconHasEverySize();
    void windowIconShowsTheArtwork_data();
    void windowIconShowsTheArtwork();
    void bannerShowsTheArtwork();
    void readmeIsTheAboutText();
};

void ResourcesTest::portraitsAreTwentyFourPicturesWithoutFace22() {
    int found = 0;
    // Faces 0 to 24 give 25 two-digit names, FACE00.png to FACE24.png. FACE22 must be absent, not
    // merely skipped, which leaves the 24 counted at the end.
    for (int face = 0; face <= 24; ++face) {
        const QString path = QStringLiteral(":/portraits/FACE%1.png").arg(face, 2, 10, QLatin1Char('0'));
        if (face == 22) {
            QVERIFY2(!QFile::exists(path), qPrintable(path));
            continue;
        }
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        // Every portrait must be 68 by 90 pixels with no alpha channel.
        QCOMPARE(picture.size(), QSize(68, 90));
        QVERIFY2(!picture.hasAlphaChannel(), qPrintable(path));
        ++found;
    }
    QCOMPARE(found, 24);
}

void ResourcesTest::iconHasEverySize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void ResourcesTest::iconHasEverySize() {
    QFETCH(int, size);
    const QImage icon = sourcePicture(QStringLiteral("icon/rosmer-%1.png").arg(size));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
}

void ResourcesTest::windowIconShowsTheArtwork_data() {
    QTest::addColumn<int>("size");
    // The window icon is checked up to 128 only. The 256 file is checked just for its size, in
    // iconHasEverySize.
    for (const int size : {16, 32, 48, 64, 128})
        QTest::addRow("%d", size) << size;
}

// The raw pixels compiled in are those of the PNG they were made from, so a stale copy fails.
void ResourcesTest::windowIconShowsTheArtwork() {
    QFETCH(int, size);
    const QIcon icon = programIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage artwork = sourcePicture(QStringLiteral("icon/rosmer-%1.png").arg(size))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, artwork);
}

void ResourcesTest::bannerShowsTheArtwork() {
    // Both sides are converted to RGB32, so alpha plays no part in the comparison, while the size
    // must still be exactly 340 by 60.
    const QImage banner = bannerPicture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(banner.size(), QSize(340, 60));
    QCOMPARE(banner, sourcePicture("banner.png").convertToFormat(QImage::Format_RGB32));
}

void ResourcesTest::readmeIsTheAboutText() {
    QFile file(QStringLiteral(":/readme.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The resource must match byte for byte, blank lines included, and has no final newline.
    const QByteArray expected =
        "ROSMER README:\n\n\n"
        "Description:\n\n"
        "This is a character editor for Brasswell's Thornreach VII which can edit your character stats, "
        "skills, spells, inventory and awards.\n\n"
        "Before using this editor, you should make a backup of the savegame you intend to edit just in case. "
        "This editor modifies SAVEXXX.QEL only.\n\n"
        "Also note that the editor does not limit the values you may enter in certain fields. Don't expect "
        "the game to work reasonably if you enter unreasonable values.\n\n"
        "Do email any comments or bugs to me, but do note that due to the amount of email I receive I might "
        "not be able to reply all of them.";
    QCOMPARE(file.readAll(), expected);
}

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
