#include "uXmlGuardado.h"

#include <System.h>

#include <libdeflate.h>

#include <memory>

namespace XmlGuardado {

QString Colunas(const QString& Prefixo) {
    return QStringLiteral("%1nfe_xml, %1nfe_xml_z").arg(Prefixo);
}

QVariant Comprimir(const QString& Xml) {
    if (Xml.isEmpty()) return QVariant();
    const QByteArray texto = Xml.toUtf8();
    // qCompress's layout (the text's length in four bytes, big-endian, then
    // a zlib stream), so that every station reads it, an older program's
    // too; libdeflate writes the stream at the size of zlib's default level
    // in half its time (a note's 26 KB in 0.1 ms), once per note emitted.
    struct TLiberar {
        void operator()(libdeflate_compressor* C) const { libdeflate_free_compressor(C); }
    };
    thread_local const std::unique_ptr<libdeflate_compressor, TLiberar> compressor(libdeflate_alloc_compressor(9));
    if (!compressor) return QVariant(qCompress(texto));
    const size_t n = size_t(texto.size());
    QByteArray guardado(qsizetype(4 + libdeflate_zlib_compress_bound(compressor.get(), n)), Qt::Uninitialized);
    for (int i = 0; i < 4; ++i) guardado[i] = char((quint32(n) >> (8 * (3 - i))) & 0xFF);
    const size_t escritos = libdeflate_zlib_compress(compressor.get(), texto.constData(), n, guardado.data() + 4,
                                                      size_t(guardado.size() - 4));
    if (escritos == 0) return QVariant(qCompress(texto));
    guardado.truncate(qsizetype(4 + escritos));
    return QVariant(guardado);
}

QString Ler(const QVariant& Texto, const QVariant& Comprimido, const QString& Nota) {
    const QByteArray comprimido = Comprimido.isNull() ? QByteArray() : Comprimido.toByteArray();
    if (comprimido.isEmpty()) return Texto.isNull() ? QString() : Texto.toString();
    const QByteArray xml = qUncompress(comprimido);
    if (xml.isEmpty())
        throw Exception(QStringLiteral("O XML guardado da nota %1 está danificado e não pôde ser lido.")
                            .arg(Nota.isEmpty() ? QStringLiteral("?") : Nota));
    return QString::fromUtf8(xml);
}

QVariant AutorizacaoNaLinha(const QString& Xml) {
    return Xml.size() <= LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

QVariant AutorizacaoNoBlob(const QString& Xml) {
    return Xml.size() > LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

}  // namespace XmlGuardado
