// image: one asset's picture at a size, as the image manager makes it.
#include "tool.h"

#include "core/photos/assetfacts.h"
#include "platform/l10n.h"
#include "platform/photolib/imagemanager.h"
#include "platform/photolib/photolibrary.h"

#include <QImageWriter>
#include <QRegularExpression>

namespace photolibtool {

int image(const QStringList& args, Context& c)
{
    const QString usage = l10n::t("Kullanım: fova-photolib image ID WxH fit|fill OUT.png");
    if (args.size() != 4)
        return c.fail(usage);
    // Each side is 1 to 99999 without sign or leading zero: 640x480 passes, while 0x480, 0640x480
    // and 100000x480 are refused. Five digits also keep toInt() from overflowing.
    static const QRegularExpression sizeText(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const QRegularExpressionMatch m = sizeText.match(args.at(1));
    const QString modeText = args.at(2);
    if (!m.hasMatch() || (modeText != QLatin1String("fit") && modeText != QLatin1String("fill")))
        return c.fail(usage);
    const QSize target(m.captured(1).toInt(), m.captured(2).toInt());
    const auto mode = modeText == QLatin1String("fit") ? photolib::ContentMode::AspectFit
                                                       : photolib::ContentMode::AspectFill;

    photolib::PhotoLibrary::Config config{c.libraryFolder()};
    AssetFacts::configure(config);
    photolib::PhotoLibrary library(config);
    if (const auto e = library.openError())
        return c.fail(e->description);
    // An identifier the library does not know gives an empty result, and so no first object.
    const std::optional<photolib::Asset> asset = library.fetchAssets(QStringList{args.at(0)}).firstObject();
    if (!asset)
        return c.fail(photolib::Error::make(photolib::Error::notFound).description);

    photolib::ImageManager manager(library);
    photolib::ImageRequestOptions options;
    // The callback writes to locals by reference and the picture is tested right after the
    // request, so the answer has to arrive before requestImage() returns.
    options.synchronous = true;
    options.deliveryMode = photolib::DeliveryMode::HighQualityFormat;
    options.resizeMode = photolib::ResizeMode::Exact;
    QImage picture;
    std::optional<photolib::Error> error;
    manager.requestImage(*asset, target, mode, options, [&](const QImage& image, const photolib::ImageResultInfo& info) {
        picture = image;
        error = info.error;
    });
    // Success is judged by the picture and not by the error. When there is neither, the not-found
    // text stands in.
    if (picture.isNull())
        return c.fail(error.value_or(photolib::Error::make(photolib::Error::notFound)).description);
    // The format is named outright, so the file is a PNG whatever its extension.
    QImageWriter writer(args.at(3), "png");
    if (!writer.write(picture))
        return c.fail(l10n::t("“%@” yazılamadı: %@", {args.at(3), writer.errorString()}));
    // The size of the picture delivered, which need not be the size asked for.
    c.out << picture.width() << 'x' << picture.height() << "\n";
    return 0;
}

}  // namespace photolibtool
