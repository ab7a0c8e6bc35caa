#include "repResumoEstoqueVendido.h"

#include "uListagensEstoque.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <System.h>
#include <dmEmpresas.h>
#include <uUtilidadesImpressao.h>
#include <ztFunc.h>

#include <QFile>
#include <QTemporaryFile>

namespace ule = uListagensEstoque;

namespace repResumoEstoqueVendido_impl {

constexpr qreal FonteResumo = 9;

}  // namespace repResumoEstoqueVendido_impl

using namespace repResumoEstoqueVendido_impl;

TqrResumoEstoqueVendido::TqrResumoEstoqueVendido() {
    SetTitulo(QStringLiteral("RESUMO DO ESTOQUE VENDIDO NO DIA"));
    UsarTransacaoRO(qryDados);
    // Sales without an order, a seller or a known station are sales all the
    // same: those three are looked up, not required.
    qryDados.SQL().SetText(QStringList{
        QStringLiteral("/* TqrResumoEstoqueVendido */"),
        QStringLiteral("select n.dvenda, n.acodcliente, n.anomecliente, n.documento, lpad(ped.numero, 11, '0') "
                       "num_pedido, n.serie, n.modelo, n.num_ecf, n.sestacao, e.nome_desc,"),
        QStringLiteral("  (lpad(n.acodvendedor, 3, '0')||' - '||v.anome) vendedor, p.acodproduto, p.adescricao, "
                       "p.areferencia, p.nestoqatual, p.nestoqreserv, sum(ni.nqtde) qtde_vendida"),
        QStringLiteral("from notas n"),
        QStringLiteral("  inner join notas_items ni on (ni.nota_id = n.id)"),
        QStringLiteral("  inner join produtos p on (p.acodproduto = ni.acodproduto and p.acodempresa = n.acodempresa)"),
        QStringLiteral("  inner join tipos_nota tn on (tn.id = n.tipo_nota_id)"),
        QStringLiteral("  left join estacoes e on (e.id = n.sestacao)"),
        QStringLiteral("  left join pedidos ped on (ped.id = n.pedido_id)"),
        QStringLiteral("  left join vendedores v on (v.acodvendedor = n.acodvendedor)"),
        QStringLiteral("where n.dvenda between :dt_ini and :dt_fin"),
        QStringLiteral("  and n.tipo = 'S'"),
        QStringLiteral("  and tn.atipo = '01'"),
        QStringLiteral("  and n.astatus in ('E', 'T')"),
        QStringLiteral("  and n.acodempresa = :acodempresa"),
        QStringLiteral("group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16"),
        QStringLiteral("order by n.dvenda, n.documento, p.adescricao"),
    }.join(u'\n'));

    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [this](const char* Nome) { return ule::TextoDe(qryDados, Nome); };
    const auto quant = [campo](const char* Nome) {
        return [campo, Nome] { return FormatFloat(QStringLiteral("#,##0.###"), campo(Nome).AsFloat()); };
    };

    TQRBand* info = QRBand1->ChildBand();
    info->Height = 17;
    qrlPeriodo = info->AddLabel(QString(), 0, 1, Page.WidthPx());
    qrlPeriodo->Font = FonteRelatorio(11, true);
    qrlPeriodo->Alignment = Qt::AlignHCenter;
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = QStringLiteral("Período de %1 a %2").arg(TextoDataCurta(FDataIni), TextoDataCurta(FDataFin));
    };

    qrgEstacao = AddGroup(
        QStringLiteral("qrgEstacao"), [campo] { return campo("SESTACAO").Value(); }, nullptr);
    qrgEstacao->Header->Height = 22;
    qrgEstacao->Header->Color = QColor(220, 220, 220);
    TQRLabel* estacao = qrgEstacao->Header->AddLabel(QString(), 0, 3, 700);
    estacao->Font = FonteRelatorio(FonteResumo + 1, true);
    estacao->OnPrint = [campo](TQRCustomLabel&, QString& V) {
        V = QStringLiteral("ESTAÇÃO: %1 - %2")
                .arg(FormatFloat(QStringLiteral("000"), campo("SESTACAO").AsFloat()),
                     campo("NOME_DESC").AsString().trimmed());
    };

    qrgVenda = AddGroup(
        QStringLiteral("qrgVenda"),
        [campo] { return QVariant(campo("DVENDA").AsString() + u'|' + campo("DOCUMENTO").AsString()); }, nullptr);
    TQRBand& venda = *qrgVenda->Header;
    venda.Height = 36;
    const struct {
        ule::TColuna Coluna;
        std::function<QString()> Valor;
    } vendas[] = {
        {{"Documento", 0, 80}, texto("DOCUMENTO")},
        {{"Cliente", 82, 230}, texto("ANOMECLIENTE")},
        {{"PV", 314, 90}, texto("NUM_PEDIDO")},
        {{"Série", 406, 40}, texto("SERIE")},
        {{"MOD", 448, 34}, texto("MODELO")},
        {{"Vendedor", 484, 170}, texto("VENDEDOR")},
        {{"Estação", 656, 62}, [campo] { return FormatFloat(QStringLiteral("000"), campo("SESTACAO").AsFloat()); }},
    };
    for (const auto& v : vendas) {
        TQRLabel* titulo = venda.AddLabel(QString::fromUtf8(v.Coluna.Titulo), v.Coluna.Left, 2, v.Coluna.Width);
        titulo->Font = FonteRelatorio(FonteResumo, true);
        TQRLabel* valor = venda.AddLabel(QString(), v.Coluna.Left, 18, v.Coluna.Width);
        valor->Font = FonteRelatorio(FonteResumo);
        valor->OnPrint = [f = v.Valor](TQRCustomLabel&, QString& V) { V = f(); };
    }

    qrbCabecalho = AddBand(rbColumnHeader, 18, QStringLiteral("qrbCabecalho"));
    qrbCabecalho->Color = QColor(200, 200, 200);
    qrbDetalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetalhe"));
    qrbDetalhe->AfterPrint = [this](TQRBand&, bool Impressa) { FLinhas += Impressa ? 1 : 0; };
    ule::Coluna(*qrbCabecalho, 2, *qrbDetalhe, {"Código", 20, 80}, texto("ACODPRODUTO"), FonteResumo);
    ule::Coluna(*qrbCabecalho, 2, *qrbDetalhe, {"Descrição", 102, 300}, texto("ADESCRICAO"), FonteResumo);
    ule::Coluna(*qrbCabecalho, 2, *qrbDetalhe, {"Referência", 404, 110}, texto("AREFERENCIA"), FonteResumo);
    ule::Coluna(*qrbCabecalho, 2, *qrbDetalhe, {"Qt. Atual", 516, 66, Qt::AlignRight}, quant("NESTOQATUAL"), FonteResumo);
    ule::Coluna(*qrbCabecalho, 2, *qrbDetalhe, {"Qt. Resv.", 584, 66, Qt::AlignRight}, quant("NESTOQRESERV"), FonteResumo);
    ule::Coluna(*qrbCabecalho, 2, *qrbDetalhe, {"Qt. Vend.", 652, 66, Qt::AlignRight}, quant("QTDE_VENDIDA"), FonteResumo);

    qrbResumo = AddBand(rbSummary, 40, QStringLiteral("qrbResumo"));
    TQRLabel* total = qrbResumo->AddLabel(QString(), 0, 4, 400);
    total->Font = FonteRelatorio(FonteResumo + 1, true);
    total->OnPrint = [this](TQRCustomLabel&, QString& V) { V = QStringLiteral("Qtde Total Vendas: %1").arg(FLinhas); };
    qrbResumo->AddLabel(QStringLiteral("** O valor líquido é o valor realmente vendido"), 0, 22, 500)->Font =
        FonteRelatorio(FonteResumo);
}

void TqrResumoEstoqueVendido::qrGenericoBeforePrint(bool& PrintReport) {
    FLinhas = 0;
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrResumoEstoqueVendido::DefinirPeriodo(const IPeriodo& Periodo) {
    FDataIni = Periodo.GetDataInicial();
    FDataFin = Periodo.GetDataFinal();
    ule::VincularDias(qryDados, Periodo, QStringLiteral("dt_ini"), QStringLiteral("dt_fin"));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

bool TqrResumoEstoqueVendido::GerarPdf(const IPeriodo& Periodo, QString& Arquivo) {
    TqrResumoEstoqueVendido relatorio;
    relatorio.DefinirPeriodo(Periodo);
    {
        QTemporaryFile nome(IncluirBarraFinal(PastaTemporaria()) + QStringLiteral("rel_estoque_vendidoXXXXXX.pdf"));
        nome.setAutoRemove(false);
        if (!nome.open())
            throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo temporário do relatório."));
        Arquivo = nome.fileName();
    }
    try {
        relatorio.qryDados.Open();
        if (relatorio.qryDados.IsEmpty()) {
            QFile::remove(Arquivo);
            return false;
        }
        SalvarRelatorioPDF(relatorio, Arquivo);
    } catch (...) {
        QFile::remove(Arquivo);
        throw;
    }
    return true;
}
