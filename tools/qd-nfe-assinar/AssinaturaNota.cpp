#include "AssinaturaNota.h"

#include <NfeCoreCertificados.h>
#include <NfeCorePacotes.h>
#include <NfeCoreXml.h>
#include <System.h>
#include <uEsquemasNFe.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace AssinaturaNota_impl {

// The bytes as UTF-8 text; a file in another encoding would be signed as
// something else than its author wrote, so it is refused with the line of
// its first byte that is no UTF-8.
QString TextoUtf8(const QByteArray& Conteudo) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(Conteudo);
    if (!utf8.hasError()) return texto;
    int linha = 1;
    for (const QByteArray& trecho : Conteudo.split('\n')) {
        QStringDecoder daLinha(QStringDecoder::Utf8);
        (void)QString(daLinha(trecho));
        if (daLinha.hasError()) break;
        ++linha;
    }
    throw Exception(QStringLiteral("O arquivo não está em UTF-8: há um caractere inválido na linha %1. "
                                   "Grave a nota em UTF-8, como a SEFAZ a recebe.")
                        .arg(linha));
}

QString Nome(const QString& Arquivo) { return QDir::toNativeSeparators(Arquivo); }

// Names the file in front of a message raised about it.
template <typename F>
auto NoArquivo(const QString& Arquivo, F&& Passo) {
    try {
        return Passo();
    } catch (const Exception& e) {
        throw Exception(Nome(Arquivo) + QStringLiteral(": ") + e.Message());
    }
}

QString Reclamacoes(const QList<TErroEsquema>& Erros) {
    QStringList linhas;
    for (const TErroEsquema& e : Erros) {
        QString onde = e.Linha > 0 ? QStringLiteral("linha %1").arg(e.Linha) : QStringLiteral("assinatura");
        if (!e.Campo.isEmpty()) onde += QStringLiteral(", campo ") + e.Campo;
        // libxml2's own English goes to the program's user in Portuguese.
        linhas << QStringLiteral("  ") + onde + QStringLiteral(": ") + MensagemDeEsquemaNFe(e);
    }
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace AssinaturaNota_impl

using namespace AssinaturaNota_impl;

void LerNota(TArquivoXml& Nota, const QByteArray& Conteudo) {
    Nota.Carregar(TextoUtf8(Conteudo));
    if (Nota.Raiz() != u"NFe")
        throw Exception(QStringLiteral("O documento não é uma NF-e a assinar: a raiz é <%1>, e deve ser <NFe>.")
                            .arg(Nota.Raiz()));
}

QByteArray AssinarNota(const TPedidoAssinatura& Pedido) {
    TArquivoXml nota;
    NoArquivo(Pedido.ArquivoNota, [&] {
        QFile arquivo(Pedido.ArquivoNota);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Não foi possível abrir o arquivo da nota."));
        LerNota(nota, arquivo.readAll());
    });
    const TCertificadoA1Ptr certificado =
        NoArquivo(Pedido.ArquivoCertificado, [&] { return AbrirCertificadoA1(Pedido.ArquivoCertificado, Pedido.Senha); });
    return NoArquivo(Pedido.ArquivoNota, [&] {
        nota.Assinar(QStringLiteral("infNFe"), *certificado);
        // The package of the note's own date, as SEFAZ judges it.
        const QString pacote = PastaDoPacoteNFe(
            Pedido.PastaEsquemas,
            QDateTime::fromString(nota.TextoNoCaminho({QStringLiteral("infNFe"), QStringLiteral("ide"),
                                                       QStringLiteral("dhEmi")}),
                                  Qt::ISODate)
                .date());
        nota.DefinirPastaSchemas(pacote);
        QList<TErroEsquema> erros;
        if (!nota.Validar(erros))
            throw Exception(QStringLiteral("A nota assinada não passa nos esquemas oficiais da pasta %1:\n%2")
                                .arg(Nome(pacote), Reclamacoes(erros)));
        return nota.ObterXml().toUtf8() + '\n';
    });
}
