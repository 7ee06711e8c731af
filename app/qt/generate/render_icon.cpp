// Renders the program icon (an SVG file) at the sizes a window icon is handed to
// the window system in, and writes the pixels as C++ arrays: the window then
// shows its icon without loading the SVG icon engine or an image reader at
// start-up. The pictures are the SVG renderer's own at each size, converted as
// the window system is given them, so it gets the same pixels as from the SVG.
//   kalmora_render_icon ICON.svg OUT.cpp SIZE...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUT.cpp SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a readable SVG file\n", argv[1]);
        return 1;
    }
    std::string out = "// Made by kalmora_render_icon from the program icon; do not edit.\n"
                      "#include \"app/qt/program_icon.h\"\n\n"
                      "namespace kalmora::qt {\n\nnamespace {\n";
    std::string table;
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side <= 0) return 2;
        // As the SVG icon engine draws it: the picture scaled into the square
        // with its aspect ratio kept, on a transparent ground.
        const QSize size = renderer.defaultSize().scaled(side, side, Qt::KeepAspectRatio);
        QImage image(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        image = image.convertToFormat(QImage::Format_ARGB32);
        const std::string name = "kPixels" + std::to_string(side);
        out += "const unsigned int " + name + "[] = {";
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < side; ++x) {
                if ((y * side + x) % 8 == 0) out += "\n   ";
                char word[16];
                std::snprintf(word, sizeof word, " 0x%08xu,", static_cast<unsigned>(line[x]));
                out += word;
            }
        }
        out += "\n};\n";
        table += "    {" + std::to_string(side) + ", " + name + "},\n";
    }
    out += "\n} // namespace\n\nconst IconPicture kIconPictures[] = {\n" + table +
           "};\nconst int kIconPictureCount = " + std::to_string(argc - 3) +
           ";\n\n} // namespace kalmora::qt\n";
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(out.data(), static_cast<qint64>(out.size())) !=
            static_cast<qint64>(out.size()) ||
        !file.commit()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
