#include "repListagemPedidosCompra.h"

#include "uCompras.h"

#include <DB.h>
#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uUtilidadesImpressao.h>

#include <functional>

namespace repListagemPedidosCompra_impl {

using uCompras::Tx;

const char* const SqlListagem =
    "select \n"
    "  p.numero, f.acodfornecedor, f.arazaosocial, p.status, p.valorpedido, p.dataemissao, \n"
    "  coalesce(f.afantasia, f.arazaosocial) nome_forn, \n"
    "  p.data_entrega, datediff(day from p.dataemissao to p.data_entrega) prazo_entrega, \n"
    "  p.peso_liq, p.peso_bruto, tp.afone fone_transp, p.transp_id cod_transp, tp.arazaosocial nome_transp, \n"
    "  p.vr_frete, \n"
    "  case p.status when 'A' then 'Aberto' when 'B' then 'Baixado' when 'G' then 'Ag. Aprovação' "
    "when 'P' then 'Pendente' when 'C' then 'Cancelado' end desc_status, \n"
    "  p.status_atend, \n"
    "  case p.status_atend when 'A' then 'Aberto' when 'P' then 'Parcialmente Atendido' "
    "when 'T' then 'Totalmente Atendido' end desc_status_atend, \n"
    "  case p.tipo_frete when '0' then 'Emitente' when '1' then 'Destinatário' when '2' then 'Terceiros' "
    "when '9' then 'Sem frete' end desc_tipo_frete, \n"
    "  p.tipo_frete, p.valorpedido vr_pedido\n"
    "from pedidos p \n"
    " left join fornecedor f on (p.acodfornecedor = f.acodfornecedor) \n"
    " left join fornecedor tp on (p.transp_id = tp.acodfornecedor) \n";

QString NomeStatusListagem(const QString& Letra) {
    static const QHash<QString, const char*> nomes{{QStringLiteral("A"), "Aberto"},  {QStringLiteral("G"), "Ag. Aprovação"},
                                                   {QStringLiteral("B"), "Baixado"}, {QStringLiteral("P"), "Pendente"},
                                                   {QStringLiteral("C"), "Cancelado"}};
    const char* nome = nomes.value(Letra);
    return nome ? Tx(nome) : Letra;
}

QString NomeAtendimento(const QString& Letra) {
    if (Letra == u"A") return QStringLiteral("Aberto");
    if (Letra == u"P") return QStringLiteral("Parcialmente Atendido");
    if (Letra == u"T") return QStringLiteral("Totalmente Atendido");
    return {};
}

// Freight types 3 and 4 have no text.
QString NomeFrete(const QString& Letra) {
    if (Letra == u"0") return QStringLiteral("Emitente");
    if (Letra == u"1") return Tx("Destinatário");
    if (Letra == u"2") return QStringLiteral("Terceiros");
    if (Letra == u"9") return QStringLiteral("Sem frete");
    return {};
}

QVariant DataFiltro(const IBundle& B, const char* Chave) {
    const QString texto = B.GetString(QLatin1String(Chave));
    return texto.isEmpty() ? QVariant() : QVariant::fromValue(StrToDateTime(texto));
}

}  // namespace repListagemPedidosCompra_impl

using namespace repListagemPedidosCompra_impl;

TqrListagemPedidosCompra::TqrListagemPedidosCompra() {
    SetTitulo(Tx("Listagem de Pedidos de Compra"));
    Montar();
}

void TqrListagemPedidosCompra::LerFiltros(const IBundle& Filtros) {
    FDataIni = DataFiltro(Filtros, "dt_ini");
    FDataFin = DataFiltro(Filtros, "dt_fin");
    FStatus = Filtros.GetStringDef(QStringLiteral("status"), QString());
    FCodFornecedor = Filtros.GetIntegerDef(QStringLiteral("cod_forn"), 0);
    FOrdem = Filtros.GetStringDef(QStringLiteral("ordem"), QStringLiteral("1"));
}

void TqrListagemPedidosCompra::Preparar() {
    SetTitulo(Tx("Listagem de Pedidos de Compra"));
    QStringList criterios{QStringLiteral("p.tipo = :tipo"), QStringLiteral("p.acodempresa = :acodempresa")};
    QVariantMap valores{{QStringLiteral("tipo"), QStringLiteral("C")}, {QStringLiteral("acodempresa"), uCompras::CodigoEmpresa()}};
    QStringList informacoes;
    if (FCodFornecedor > 0) {
        criterios << QStringLiteral("p.acodfornecedor = :acodfornecedor");
        valores.insert(QStringLiteral("acodfornecedor"), FCodFornecedor);
    }
    const QStringList letras = FStatus.trimmed().isEmpty() ? QStringList() : FStatus.split(u',', Qt::SkipEmptyParts);
    if (!letras.isEmpty()) {
        QStringList nomes, parametros;
        for (int i = 0; i < letras.size(); ++i) {
            const QString letra = letras[i].trimmed();
            parametros << QStringLiteral(":status%1").arg(i);
            valores.insert(QStringLiteral("status%1").arg(i), letra);
            nomes << NomeStatusListagem(letra);
        }
        criterios << QStringLiteral("p.status in (") + parametros.join(QStringLiteral(", ")) + u')';
        informacoes << QStringLiteral("Status: [") + nomes.join(QStringLiteral(", ")) + u']';
    } else {
        informacoes << QStringLiteral("Status: Todos");
    }
    QString ordem = QStringLiteral("p.numero");
    QString textoOrdem = Tx("Ordenado por: Número");
    if (FOrdem == u"1") {
        ordem = QStringLiteral("p.dataemissao");
        textoOrdem = Tx("Ordenado por: Data de Emissão");
    } else if (FOrdem == u"2") {
        ordem = QStringLiteral("f.acodfornecedor");
        textoOrdem = Tx("Ordenado por: Fornecedor");
    } else if (FOrdem == u"3") {
        ordem = QStringLiteral("p.status");
        textoOrdem = Tx("Ordenado por: Status");
    } else if (FOrdem == u"4") {
        ordem = QStringLiteral("p.valorpedido");
        textoOrdem = Tx("Ordenado por: Valor do Pedido");
    }
    informacoes << textoOrdem;
    const TDateTime inicio = StartOfTheDay(FDataIni.isNull() ? Date() : VarToDateTime(FDataIni));
    const TDateTime fim = EndOfTheDay(FDataFin.isNull() ? Date() : VarToDateTime(FDataFin));
    criterios << QStringLiteral("p.dataemissao between :dt_ini and :dt_fin");
    valores.insert(QStringLiteral("dt_ini"), QVariant::fromValue(inicio));
    valores.insert(QStringLiteral("dt_fin"), QVariant::fromValue(fim));
    FPeriodo = Format(Tx("Período de %s a %s"), {FormatDateTime(QStringLiteral("dd/mm/yy"), inicio),
                                                 FormatDateTime(QStringLiteral("dd/mm/yy"), fim)});
    if (FCodFornecedor <= 0) {
        informacoes << QStringLiteral("Fornecedor: Todos");
    } else {
        IConsultaPtr q = uCompras::Consulta(
            TDBContext::Compartilhado(),
            QStringLiteral("select f.acodfornecedor, coalesce(f.afantasia, f.arazaosocial) nome_forn from fornecedor f "
                           "where f.acodfornecedor = :acodfornecedor and acodempresa = :acodempresa"),
            {{"acodfornecedor", FCodFornecedor}, {"acodempresa", uCompras::CodigoEmpresa()}});
        q->Open();
        if (!q->IsEmpty())
            informacoes << Format(Tx("Fornecedor: %.6d - %s"),
                                  {FCodFornecedor, q->FieldByName(QStringLiteral("nome_forn")).AsString().trimmed()});
    }
    FInformacoes = informacoes.join(QStringLiteral(", "));
    qryDados.Close();
    qryDados.SQL().SetText(QLatin1String(SqlListagem) + QStringLiteral("where ") + criterios.join(QStringLiteral(" and ")) +
                           QStringLiteral("\norder by ") + ordem);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) qryDados.ParamByName(it.key()).SetValue(it.value());
}

void TqrListagemPedidosCompra::Montar() {
    const qreal largura = Page.WidthPx();
    TQRBand* linhas = QRBand1->ChildBand();
    linhas->Height = 34;
    TQRLabel* periodo = linhas->AddLabel(QString(), 0, 1, largura);
    periodo->Font = FonteRelatorio(10);
    periodo->OnPrint = [this](TQRCustomLabel&, QString& V) { V = FPeriodo; };
    TQRLabel* info = linhas->AddLabel(QString(), 0, 17, largura);
    info->Font = FonteRelatorio(10);
    info->OnPrint = [this](TQRCustomLabel&, QString& V) { V = FInformacoes; };

    struct TColuna {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        const char* Mascara;
        bool Direita;
    };
    const TColuna colunas[] = {{"Número", "NUMERO", 0, 80, "00000000000", false},
                               {"Dt Emissão", "", 84, 64, nullptr, false},
                               {"Fornecedor", "ACODFORNECEDOR", 152, 42, "000000", false},
                               {"", "ARAZAOSOCIAL", 196, 170, nullptr, false},
                               {"Status Pedido", "", 370, 80, nullptr, false},
                               {"St. Atend.", "", 454, 118, nullptr, false},
                               {"Tipo Frete", "", 576, 66, nullptr, false},
                               {"Vr Pedido", "VALORPEDIDO", 644, 76, "###,###,##0.00", true}};
    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    for (const TColuna& c : colunas) {
        if (*c.Titulo) {
            // The supplier's title spans its code and its name.
            const qreal largura = QLatin1String(c.Campo) == QLatin1String("ACODFORNECEDOR") ? 210 : c.Width;
            TQRLabel* t = titulos->AddLabel(Tx(c.Titulo), c.Left, 2, largura);
            t->Font = FonteRelatorio(9, true);
            if (c.Direita) t->Alignment = Qt::AlignRight;
        }
        if (!*c.Campo) continue;
        TQRDBText* v = detalhe->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(9);
        if (c.Mascara) v->Mask = QLatin1String(c.Mascara);
        if (c.Direita) v->Alignment = Qt::AlignRight;
    }
    // The date without its time, and the texts of the letters, written here:
    // accented literals would not survive the statement's character set.
    const std::pair<qreal, std::function<QString()>> calculados[] = {
        {84, [this] { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryDados.FieldByName(QStringLiteral("DATAEMISSAO")).AsDateTime()); }},
        {370, [this] { return NomeStatusListagem(qryDados.FieldByName(QStringLiteral("STATUS")).AsString().trimmed()); }},
        {454, [this] { return NomeAtendimento(qryDados.FieldByName(QStringLiteral("STATUS_ATEND")).AsString().trimmed()); }},
        {576, [this] { return NomeFrete(qryDados.FieldByName(QStringLiteral("TIPO_FRETE")).AsString().trimmed()); }}};
    for (const auto& [esquerda, texto] : calculados) {
        TQRExpr* e = detalhe->AddExpr(TQRExpression([texto = texto] { return QVariant(texto()); }), esquerda, 1,
                                      esquerda == 454 ? 118 : (esquerda == 84 ? 64 : 80));
        e->Font = FonteRelatorio(9);
    }
    detalhe->BeforePrint = [this](TQRBand&, bool&) {
        FTotal += qryDados.FieldByName(QStringLiteral("VALORPEDIDO")).AsCurrency();
    };
    TQRBand* sumario = AddBand(rbSummary, 20, QStringLiteral("qrbSummary"));
    TQRLabel* rotulo = sumario->AddLabel(QStringLiteral("Total: "), 560, 3, 86);
    rotulo->Font = FonteRelatorio(9, true);
    rotulo->Alignment = Qt::AlignRight;
    TQRLabel* total = sumario->AddLabel(QString(), 650, 3, 70);
    total->Font = FonteRelatorio(9, true);
    total->Alignment = Qt::AlignRight;
    total->OnPrint = [this](TQRCustomLabel&, QString& V) { V = FormatCurr(QStringLiteral("###,##0.00"), FTotal); };
}

void TqrListagemPedidosCompra::qrGenericoBeforePrint(bool& PrintReport) {
    FTotal = ::Currency();
    Preparar();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrListagemPedidosCompra::Executar(const IBundlePtr& Filtros, bool Visualizar) {
    TqrListagemPedidosCompra rel;
    if (Filtros) rel.LerFiltros(*Filtros);
    ConfigurarImpressoraRelatorio(rel, GetLocalConfig().ImpressoraPedidoCompra().GetNomeImpPadrao());
    if (Visualizar)
        rel.PreviewModal();
    else
        rel.Print();
}
