#include "uPedidoEmailUtils.h"

#include <Classes.h>
#include <Cp1252.h>
#include <SysUtils.h>
#include <uAppCoreString.h>
#include <ztFunc.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace uPedidoEmailUtils_impl {

// The layout every built-in page shares: the message paragraphs in a white
// box centred on a grey page, the product and its maker below.
QString Pagina(const QString& Titulo, const QStringList& Paragrafos, bool EstilosTelaPequena) {
    const QString p = QStringLiteral(
        "<p style=\"font-family: sans-serif; font-size: 14px; font-weight: normal; margin: 0; margin-bottom: "
        "15px;\">%1</p>\n");
    QString corpo;
    for (const QString& texto : Paragrafos) corpo += p.arg(texto);
    const QString estilos =
        EstilosTelaPequena
            ? QStringLiteral("<style>\n"
                             "@media only screen and (max-width: 620px) {\n"
                             "  table.body .wrapper { padding: 10px !important; }\n"
                             "  table.body .content { padding: 0 !important; }\n"
                             "  table.body .container { padding: 0 !important; width: 100% !important; }\n"
                             "  table.body .btn table, table.body .btn a { width: 100% !important; }\n"
                             "  table.body h1 { font-size: 28px !important; }\n"
                             "  table.body p, table.body td, table.body span { font-size: 16px !important; }\n"
                             "}\n"
                             "@media all {\n"
                             "  .ExternalClass { width: 100%; }\n"
                             "  .ExternalClass, .ExternalClass p, .ExternalClass td { line-height: 100%; }\n"
                             "}\n"
                             "</style>\n")
            : QString();
    const QString cabecaCompra =
        EstilosTelaPequena
            ? QString()
            : QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">\n"
                             "<meta http-equiv=\"Cache-Control\" content=\"no-cache, no-store, must-revalidate\">\n"
                             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n");
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"pt\">\n<head>\n<meta charset=\"UTF-8\">\n%1<title>%2</title>\n%3"
               "</head>\n"
               "<body style=\"background-color: #f6f6f6; font-family: sans-serif; font-size: 14px; line-height: "
               "1.4; margin: 0; padding: 0;\">\n"
               "<table role=\"presentation\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" class=\"body\" "
               "style=\"width: 100%; background-color: #f6f6f6;\">\n<tr>\n<td>&nbsp;</td>\n"
               "<td class=\"container\" style=\"display: block; margin: 0 auto; max-width: 580px; padding: 10px; "
               "width: 580px;\">\n"
               "<table role=\"presentation\" class=\"main\" style=\"background: #ffffff; border-radius: 3px; width: "
               "100%;\">\n<tr>\n<td class=\"wrapper\" style=\"padding: 20px;\">\n%4</td>\n</tr>\n</table>\n"
               "<div class=\"footer\" style=\"text-align: center; color: #999999; font-size: 12px;\">\n"
               "<p style=\"color: #999999; font-size: 12px; text-align: center;\">Quindora</p>\n"
               "<p style=\"color: #999999; font-size: 12px; text-align: center;\"><a "
               "href=\"https://www.balvenforge.com.br\" style=\"color: #999999;\">Balvenforge</a></p>\n"
               "</div>\n</td>\n<td>&nbsp;</td>\n</tr>\n</table>\n</body>\n</html>\n")
        .arg(cabecaCompra, Titulo, estilos, corpo);
}

QStringList Assinatura(const QString& TagEmpresa) {
    return {QStringLiteral("Atenciosamente,"), QStringLiteral("<#nomevendedor>"), QStringLiteral("<#telefones>"),
            QString(), TagEmpresa};
}

QString PaginaVenda(const QString& Titulo, const QStringList& Meio, const QString& TagEmpresa) {
    QStringList paragrafos{QStringLiteral("Prezado, <#nomecliente>.")};
    paragrafos << Meio << Assinatura(TagEmpresa);
    return Pagina(Titulo, paragrafos, true);
}

QString PaginaPedidoVenda() {
    return PaginaVenda(
        QStringLiteral("Pedido de Venda"),
        {QStringLiteral("Agradecemos pelo interesse em nossos produtos."),
         QStringLiteral("Enviamos em anexo um arquivo em PDF contendo os produtos, as quantidades e os respectivos "
                        "valores do pedido Nº <#numeropedido>."),
         QStringLiteral("Caso deseje alguma alteração, por favor nos informe antes da confirmação do pedido.")},
        QStringLiteral("<#nomeEmpresa>"));
}

QString Moeda(double Valor) { return CurrToStrF(::Currency(Valor), ffCurrency, 2); }

}  // namespace uPedidoEmailUtils_impl

QString EscaparHtml(const QString& Texto) { return Texto.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;")); }

QString ExpandirTags(const QString& Documento, const TTratadorTag& Tratar) {
    QString r;
    r.reserve(Documento.size());
    qsizetype i = 0;
    while (i < Documento.size()) {
        const qsizetype inicio = Documento.indexOf(QStringLiteral("<#"), i);
        const qsizetype fim = inicio < 0 ? -1 : Documento.indexOf(u'>', inicio + 2);
        if (fim < 0) {
            r += QStringView(Documento).mid(i);
            break;
        }
        r += QStringView(Documento).mid(i, inicio - i);
        QStringList partes =
            Documento.mid(inicio + 2, fim - inicio - 2).split(QRegularExpression(QStringLiteral("\\s+")),
                                                               Qt::SkipEmptyParts);
        const QString nome = partes.isEmpty() ? QString() : partes.takeFirst();
        r += Tratar(nome, partes);
        i = fim + 1;
    }
    return r;
}

TCustomGeradorEmail::TCustomGeradorEmail(IBundlePtr Bundle) : FBundle(std::move(Bundle)) {
    if (!FBundle)
        throw uAppCore::EValidationError(
            QStringLiteral("Nenhum parametro (Bundle) foi informado para formatação do email. Entre em contato com a "
                           "Balvenforge"));
}

QString TCustomGeradorEmail::TratarTag(const QString& Tag, const QStringList&) {
    using uPedidoEmailUtils_impl::Moeda;
    const auto e = [](const QString& s) { return EscaparHtml(s); };
    const auto texto = [this](const char* Chave) { return FBundle->GetString(QLatin1String(Chave)); };
    const auto valor = [this](const char* Chave) { return FBundle->GetFloatDef(QLatin1String(Chave), 0); };
    const auto eh = [&Tag](const char* Nome) { return Tag.compare(QLatin1String(Nome), Qt::CaseInsensitive) == 0; };
    if (eh("NumeroPedido"))
        return e(Format(QStringLiteral("%s%.10d"), {FBundle->GetStringDef(QStringLiteral("Pedido.DescrTipo"), QStringLiteral("Ped")),
                                                    FBundle->GetIntegerDef(QStringLiteral("Pedido.Numero"), 0)}));
    if (eh("NomeCliente")) return e(texto("Pedido.NomeCliente"));
    if (eh("DescricaoTipoPedido")) return e(texto("Pedido.DescrComplTipo"));
    if (eh("NomeVendedor")) return e(texto("Pedido.NomeVendedor"));
    if (eh("Logo")) return QStringLiteral("<img src=\"logo.jpg\">");
    if (eh("VrBruto")) return e(Moeda(valor("Pedido.VrBruto")));
    if (eh("VrDesconto")) return e(Moeda(valor("Pedido.VrDesconto")));
    if (eh("VrIpi")) return e(Moeda(valor("Pedido.VrIpi")));
    if (eh("VrIcmsST")) return e(Moeda(valor("Pedido.VrIcmsST")));
    if (eh("VrFrete")) return e(Moeda(valor("Pedido.VrFrete")));
    if (eh("VrLiquido")) return e(Moeda(valor("Pedido.VrLiquido")));
    if (eh("EnderecoEntrega"))
        return QStringList{e(Format(QStringLiteral("%s, %s"),
                                    {texto("EnderecoEntrega.Logradouro"),
                                     FBundle->GetStringDef(QStringLiteral("EnderecoEntrega.Numero"), QStringLiteral("0"))})),
                           e(texto("EnderecoEntrega.Bairro")),
                           e(Format(QStringLiteral("%s-%s"),
                                    {texto("EnderecoEntrega.Municipio"), texto("EnderecoEntrega.UF")})),
                           e(Format(QStringLiteral("CEP: %s"), {texto("EnderecoEntrega.CEP")}))}
            .join(QStringLiteral("<br>"));
    if (eh("NomeEmpresa")) return e(TString::ProperCase(texto("Empresa.Fantasia")));
    if (eh("Telefones")) return e(TString::ProperCase(texto("Empresa.Telefones")));
    if (eh("LinkQuindoraVeltrano")) return QStringLiteral("http://localhost:8077");
    return {};
}

QString TCustomGeradorEmail::GerarCorpo() {
    const QString arquivo = PastaDoPrograma() + NomeArquivo();
    QString documento;
    if (QFileInfo::exists(arquivo)) {
        TFileStream origem(arquivo, fmOpenRead);
        QByteArray bytes(origem.Size(), '\0');
        origem.Read(bytes.data(), bytes.size());
        documento = Cp1252::Decode(bytes);
    } else {
        documento = TextoPadrao();
    }
    return ExpandirTags(documento,
                        [this](const QString& Tag, const QStringList& Parametros) { return TratarTag(Tag, Parametros); });
}

QString TGeradorEmailDAV::NomeArquivo() const { return QStringLiteral("template_email_dav.html"); }
QString TGeradorEmailDAV::TextoPadrao() const { return uPedidoEmailUtils_impl::PaginaPedidoVenda(); }

QString TGeradorEmailPreVenda::NomeArquivo() const { return QStringLiteral("template_email_pre_venda.html"); }
QString TGeradorEmailPreVenda::TextoPadrao() const { return uPedidoEmailUtils_impl::PaginaPedidoVenda(); }

QString TGeradorEmailOrcamentoPedido::NomeArquivo() const {
    return QStringLiteral("template_email_pedido_orcamento.html");
}
QString TGeradorEmailOrcamentoPedido::TextoPadrao() const {
    return uPedidoEmailUtils_impl::PaginaVenda(
        QStringLiteral("Orçamento de venda"),
        {QStringLiteral("Agradecemos pelo interesse em nossos produtos."),
         QStringLiteral("Enviamos em anexo um arquivo em PDF contendo o orçamento solicitado, com os produtos, as "
                        "quantidades e os respectivos valores.")},
        QStringLiteral("<#nomeempresa>"));
}

QString TGeradorEmailOrdemServicos::NomeArquivo() const { return QStringLiteral("template_email_service_os.html"); }
QString TGeradorEmailOrdemServicos::TextoPadrao() const {
    return uPedidoEmailUtils_impl::PaginaVenda(
        QStringLiteral("Ordem de serviços"),
        {QStringLiteral("Agradecemos pela confiança em nossos serviços."),
         QStringLiteral("Enviamos em anexo um arquivo em PDF contendo os produtos e/ou serviços, as quantidades e os "
                        "respectivos valores da OS Nº <#numeropedido>.")},
        QStringLiteral("<#nomeEmpresa>"));
}

QString TGeradorEmailOrcamentoServicos::NomeArquivo() const {
    return QStringLiteral("template_email_service_orcamento.html");
}
QString TGeradorEmailOrcamentoServicos::TextoPadrao() const {
    return uPedidoEmailUtils_impl::PaginaVenda(
        QStringLiteral("Orçamento de serviços"),
        {QStringLiteral("Agradecemos pela confiança em nossos serviços."),
         QStringLiteral("Enviamos em anexo um arquivo em PDF contendo os produtos e/ou serviços, as quantidades e os "
                        "respectivos valores do orçamento Nº <#numeropedido>.")},
        QStringLiteral("<#nomeEmpresa>"));
}

QString TGeradorEmailPedidoCompra::NomeArquivo() const { return QStringLiteral("template_email_pedido_compra.html"); }
QString TGeradorEmailPedidoCompra::TextoPadrao() const {
    QStringList paragrafos{
        QStringLiteral("Prezado, <#nomecliente>."),
        QStringLiteral("Gostaríamos de agradecer pela disponibilidade em nos atender prontamente."),
        QStringLiteral("Enviamos em anexo um arquivo em PDF contendo os detalhes completos, incluindo a lista de "
                       "produtos, as quantidades e os respectivos valores do Pedido de Compra Nº <#numeropedido>."),
        QStringLiteral("Pedimos que confira cuidadosamente as informações e nos informe caso alguma não conformidade."),
        QStringLiteral("Caso tenha alguma dúvida sobre o pedido de compra ou precise de mais informações, não hesite "
                       "em entrar em contato conosco. Estamos disponíveis para esclarecer quaisquer dúvidas que possam "
                       "surgir."),
        QStringLiteral("Agradecemos novamente pela parceria."),
    };
    QStringList assinatura = uPedidoEmailUtils_impl::Assinatura(QStringLiteral("<#nomeEmpresa>"));
    assinatura[0].prepend(QStringLiteral("<br>"));
    paragrafos << assinatura;
    return uPedidoEmailUtils_impl::Pagina(QStringLiteral("Pedido de Compra"), paragrafos, false);
}

std::unique_ptr<TCustomGeradorEmail> TGeradorEmailFactory::CriarGerador(const QString& Tipo, IBundlePtr Bundle) {
    if (Tipo == QLatin1String("V")) return std::make_unique<TGeradorEmailDAV>(std::move(Bundle));
    if (Tipo == QLatin1String("P")) return std::make_unique<TGeradorEmailPreVenda>(std::move(Bundle));
    if (Tipo == QLatin1String("O")) return std::make_unique<TGeradorEmailOrcamentoPedido>(std::move(Bundle));
    if (Tipo == QLatin1String("R")) return std::make_unique<TGeradorEmailOrdemServicos>(std::move(Bundle));
    if (Tipo == QLatin1String("X")) return std::make_unique<TGeradorEmailOrcamentoServicos>(std::move(Bundle));
    if (Tipo == QLatin1String("C")) return std::make_unique<TGeradorEmailPedidoCompra>(std::move(Bundle));
    throw Exception(Format(QStringLiteral("Tipo de pedido (%s) não suportado"), {Tipo}));
}
