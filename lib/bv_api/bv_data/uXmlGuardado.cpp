#include "uXmlGuardado.h"

#include "dmConsulta.h"

#include <IB.h>
#include <System.h>

#include <libdeflate.h>

#include <QCryptographicHash>

#include <memory>

namespace XmlGuardado {

namespace {

// A value that holds a certificate's hash in its place opens with a zero
// length and a mark no zlib stream starts with: an older program's reader
// refuses it as damaged instead of giving back a text without the
// certificate. Then the hash (64 hex digits), the byte offset where the
// certificate was cut (four bytes, big-endian) and the rest of the text in
// the plain layout.
const QByteArray MarcaReferencia("\0\0\0\0QDC1", 8);
constexpr qsizetype TamanhoHash = 64;
constexpr qsizetype TamanhoCabecalho = 8 + TamanhoHash + 4;

const QByteArray AbreCertificado("<X509Certificate>");
const QByteArray FechaCertificado("</X509Certificate>");

QByteArray Hash(const QByteArray& Certificado) {
    return QCryptographicHash::hash(Certificado, QCryptographicHash::Sha256).toHex();
}

[[noreturn]] void Danificado(const QString& Nota) {
    throw Exception(QStringLiteral("O XML guardado da nota %1 está danificado e não pôde ser lido.")
                        .arg(Nota.isEmpty() ? QStringLiteral("?") : Nota));
}

QByteArray ComprimirTexto(const QByteArray& texto) {
    // qCompress's layout (the text's length in four bytes, big-endian, then
    // a zlib stream), so that every station reads it, an older program's
    // too; libdeflate writes the stream at the size of zlib's default level
    // in half its time (a note's 26 KB in 0.1 ms), once per note emitted.
    struct TLiberar {
        void operator()(libdeflate_compressor* C) const { libdeflate_free_compressor(C); }
    };
    thread_local const std::unique_ptr<libdeflate_compressor, TLiberar> compressor(libdeflate_alloc_compressor(9));
    if (!compressor) return qCompress(texto);
    const size_t n = size_t(texto.size());
    QByteArray guardado(qsizetype(4 + libdeflate_zlib_compress_bound(compressor.get(), n)), Qt::Uninitialized);
    for (int i = 0; i < 4; ++i) guardado[i] = char((quint32(n) >> (8 * (3 - i))) & 0xFF);
    const size_t escritos = libdeflate_zlib_compress(compressor.get(), texto.constData(), n, guardado.data() + 4,
                                                      size_t(guardado.size() - 4));
    if (escritos == 0) return qCompress(texto);
    guardado.truncate(qsizetype(4 + escritos));
    return guardado;
}

}  // namespace

QString Colunas(const QString& Prefixo) {
    // The certificate's row is found by the note's own column: one statement
    // gives the reader all it needs, and a reference whose row is missing
    // reads as a null it refuses.
    return QStringLiteral("%1nfe_xml, %1nfe_xml_z, (select c.certificado from nfe_certificados c "
                          "where c.hash = %1nfe_xml_cert) nfe_xml_cert")
        .arg(Prefixo);
}

QVariant Comprimir(const QString& Xml) {
    if (Xml.isEmpty()) return QVariant();
    return QVariant(ComprimirTexto(Xml.toUtf8()));
}

TGuardado Guardar(const QString& Xml) {
    if (Xml.isEmpty()) return {};
    QByteArray texto = Xml.toUtf8();
    const qsizetype abre = texto.indexOf(AbreCertificado);
    const qsizetype inicio = abre < 0 ? -1 : abre + AbreCertificado.size();
    const qsizetype fim = inicio < 0 ? -1 : texto.indexOf(FechaCertificado, inicio);
    if (fim <= inicio) return {QVariant(ComprimirTexto(texto)), QVariant(), QByteArray()};
    TGuardado g;
    g.Certificado = texto.mid(inicio, fim - inicio);
    const QByteArray hash = Hash(g.Certificado);
    g.Hash = QVariant(QString::fromLatin1(hash));
    texto.remove(inicio, fim - inicio);
    QByteArray valor = MarcaReferencia + hash;
    for (int i = 0; i < 4; ++i) valor.append(char((quint32(inicio) >> (8 * (3 - i))) & 0xFF));
    valor += ComprimirTexto(texto);
    g.Comprimido = QVariant(valor);
    return g;
}

void GuardarCertificado(IConsulta& Q, const TGuardado& Guardado) {
    if (Guardado.Hash.isNull()) return;
    Q.GetSQL().SetText(QStringLiteral("select 1 from nfe_certificados where hash = :hash"));
    Q.ParamByName(QStringLiteral("hash")).SetValue(Guardado.Hash);
    Q.Open();
    const bool guardado = !Q.IsEmpty();
    Q.Close();
    if (guardado) return;
    Q.GetSQL().SetText(QStringLiteral("insert into nfe_certificados (hash, certificado) values (:hash, :certificado)"));
    Q.ParamByName(QStringLiteral("hash")).SetValue(Guardado.Hash);
    Q.ParamByName(QStringLiteral("certificado")).SetValue(QVariant(Guardado.Certificado));
    try {
        Q.Execute();
    } catch (const EIBError& e) {
        // Another station signing with the same certificate kept it first
        // (committed after this transaction began, or while this insert
        // waited for it): the row is the same bytes under the same hash.
        if (!e.IsUniqueViolation()) throw;
    }
}

QVariant Certificado(IConsulta& Q, const QVariant& Hash) {
    if (Hash.isNull() || Hash.toString().isEmpty()) return QVariant();
    Q.GetSQL().SetText(QStringLiteral("select certificado from nfe_certificados where hash = :hash"));
    Q.ParamByName(QStringLiteral("hash")).SetValue(Hash);
    Q.Open();
    const QVariant certificado = Q.IsEmpty() ? QVariant() : Q.Fields()[0].Value();
    Q.Close();
    return certificado;
}

QString Ler(const QVariant& Texto, const QVariant& Comprimido, const QVariant& Certificado, const QString& Nota) {
    const QByteArray comprimido = Comprimido.isNull() ? QByteArray() : Comprimido.toByteArray();
    if (comprimido.isEmpty()) return Texto.isNull() ? QString() : Texto.toString();
    if (!comprimido.startsWith(MarcaReferencia)) {
        const QByteArray xml = qUncompress(comprimido);
        if (xml.isEmpty()) Danificado(Nota);
        return QString::fromUtf8(xml);
    }
    if (comprimido.size() <= TamanhoCabecalho) Danificado(Nota);
    const QByteArray hash = comprimido.mid(MarcaReferencia.size(), TamanhoHash);
    const QByteArray certificado = Certificado.isNull() ? QByteArray() : Certificado.toByteArray();
    if (certificado.isEmpty())
        throw Exception(QStringLiteral("O certificado de assinatura do XML guardado da nota %1 não foi encontrado "
                                       "(NFE_CERTIFICADOS, %2): o XML não pode ser lido sem ele.")
                            .arg(Nota.isEmpty() ? QStringLiteral("?") : Nota, QString::fromLatin1(hash)));
    if (Hash(certificado) != hash) Danificado(Nota);
    quint32 inicio = 0;
    for (int i = 0; i < 4; ++i) inicio = (inicio << 8) | quint8(comprimido[MarcaReferencia.size() + TamanhoHash + i]);
    QByteArray xml = qUncompress(comprimido.mid(TamanhoCabecalho));
    if (xml.isEmpty() || inicio > quint32(xml.size())) Danificado(Nota);
    xml.insert(qsizetype(inicio), certificado);
    return QString::fromUtf8(xml);
}

QVariant AutorizacaoNaLinha(const QString& Xml) {
    return Xml.size() <= LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

QVariant AutorizacaoNoBlob(const QString& Xml) {
    return Xml.size() > LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

}  // namespace XmlGuardado
