#include "repFichaKardex.h"

#include "uListagensEstoque.h"

#include <Dinheiro.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uRelatoriosProdutos.h>
#include <uVarConst.h>

namespace ule = uListagensEstoque;

namespace repFichaKardex_impl {

const QString MascaraKardex = QStringLiteral("#,###,##0.00");

// A note line's conversion to stock units; a line without one is in stock
// units already.
const QString FatorKardex = QStringLiteral("coalesce(nullif(ni.nunid_trans, 0), 1)");

// A line's unit cost: what the line cost with its expenses and taxes, less
// the ICMS the company recovers, per stock unit. The value columns are
// optional (a null freight is no freight), and a line without quantity is
// valued at zero rather than failing the card.
QString CustoUnitario() {
    QStringList parcelas;
    for (const char* c : {"vr_liq", "vr_frete", "vr_frete_ct", "vr_seguro", "vr_despesas", "vr_icms_st", "vr_ipi",
                          "nvaloripi", "vr_custo_adic"})
        parcelas << QStringLiteral("coalesce(ni.%1, 0)").arg(QLatin1String(c));
    return QStringLiteral("coalesce(cast((%1 - case when substring(ni.cst from 2 for 2) in ('00','20') then "
                          "coalesce(ni.vr_icms, 0) else 0.0 end) / %2 / nullif(ni.nqtde, 0) as money), 0)")
        .arg(parcelas.join(QStringLiteral(" + ")), FatorKardex);
}

// One source of the card: the select list over a note line of the product.
QString FonteFicha(const QString& Data, const QString& QtdEnt, const QString& VrEnt, const QString& QtdSai,
              const QString& VrSai, const QString& Condicao) {
    return QStringList{
        QStringLiteral("  select ni.acodproduto, p.adescricao, n.%1 dt_mov, tn.atipo tipo_mov, ni.aunidade,").arg(Data),
        QStringLiteral("    cast(%1 as double precision) qtd_ent, cast(%2 as money) vr_unit_ent,").arg(QtdEnt, VrEnt),
        QStringLiteral("    cast(%1 as double precision) qtd_sai, cast(%2 as money) vr_unit_sai").arg(QtdSai, VrSai),
        QStringLiteral("  from notas n"),
        QStringLiteral("    inner join notas_items ni on (ni.nota_id = n.id)"),
        QStringLiteral("    inner join tipos_nota tn on (tn.id = n.tipo_nota_id)"),
        QStringLiteral("    inner join produtos p on (p.acodproduto = ni.acodproduto and p.acodempresa = n.acodempresa)"),
        QStringLiteral("  where ") + Condicao,
        QStringLiteral("    and n.astatus = 'E' and ni.astatus = 'E'"),
        QStringLiteral("    and n.acodempresa = :acodempresa and ni.acodproduto = :acodproduto"),
    }.join(u'\n');
}

// The returns are negative quantities at their positive unit value, so their
// totals are negative and a purchase return lowers the value balance as it
// lowers the quantity (a negative value too would raise it).
QString SqlFicha() {
    const QString qtd = QStringLiteral("ni.nqtde * ") + FatorKardex;
    const QString custo = CustoUnitario();
    const QString zero = QStringLiteral("0");
    return QStringList{
        QStringLiteral("/* TqrFichaKardex */"),
        QStringLiteral("select k.* from ("),
        FonteFicha(QStringLiteral("dentsaid"), qtd, custo, zero, zero, QStringLiteral("tn.atipo in ('02', '06', '07')")),
        QStringLiteral("  union all"),
        FonteFicha(QStringLiteral("dvenda"), QStringLiteral("-(%1)").arg(qtd), custo, zero, zero,
              QStringLiteral("tn.atipo = '04'")),
        QStringLiteral("  union all"),
        FonteFicha(QStringLiteral("dvenda"), zero, zero, qtd, custo,
              QStringLiteral("tn.atipo in ('01', '05', '08') and n.tipo = 'S'")),
        QStringLiteral("  union all"),
        FonteFicha(QStringLiteral("dentsaid"), zero, zero, QStringLiteral("-(%1)").arg(qtd),
              QStringLiteral("coalesce(cast(ni.nprecocusto / %1 / nullif(ni.nqtde, 0) as money), 0)").arg(FatorKardex),
              QStringLiteral("tn.atipo = '03'")),
        QStringLiteral(") k"),
        QStringLiteral("where k.dt_mov between :dt_ini and :dt_fin"),
        QStringLiteral("order by k.acodproduto, k.dt_mov"),
    }.join(u'\n');
}

}  // namespace repFichaKardex_impl

using namespace repFichaKardex_impl;

TqrFichaKardex::TqrFichaKardex() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    qrlFim->Width = Page.WidthPx();
    qrlPeriodo->Width = Page.WidthPx();
    SetTitulo(QStringLiteral("FICHA KARDEX"));
    UsarTransacaoRO(qryDados);
    qryDados.SQL().SetText(SqlFicha());

    constexpr qreal fonte = 10;
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto dinheiro = [](Currency Valor) { return ule::TracoSeZero(FormatCurr(MascaraKardex, Valor)); };
    const auto total = [campo](const char* Qtd, const char* Unit) {
        return AplicarTaxa(campo(Unit).AsCurrency(), campo(Qtd).AsFloat(), TRegraDinheiro::ABNT);
    };

    qrgProduto = AddGroup(
        QStringLiteral("qrgProduto"), [campo] { return campo("ACODPRODUTO").Value(); }, nullptr);
    qrgProduto->Header->Height = 20;
    TQRLabel* produto = qrgProduto->Header->AddLabel(QString(), 0, 2, 800);
    produto->Font = FonteRelatorio(fonte + 1, true);
    produto->OnPrint = [campo](TQRCustomLabel&, QString& V) {
        V = QStringLiteral("Produto: %1 - %2")
                .arg(campo("ACODPRODUTO").AsString().trimmed(), campo("ADESCRICAO").AsString().trimmed());
    };

    qrbColumnHeader->Height = 34;
    for (const auto& [titulo, left, width] :
         {std::tuple{"Entradas", 252.0, 236.0}, {"Saídas", 490.0, 236.0}, {"Saldo", 728.0, 240.0}}) {
        TQRLabel* l = qrbColumnHeader->AddLabel(QString::fromUtf8(titulo), left, 1, width);
        l->Font = FonteRelatorio(fonte, true);
        l->Alignment = Qt::AlignHCenter;
        qrbColumnHeader->AddShape(qrsHorLine, left, 15, width, 1);
    }
    const auto col = [this](const ule::TColuna& C, std::function<QString()> Valor) {
        ule::Coluna(*qrbColumnHeader, 17, *qrbDetail, C, std::move(Valor), fonte);
    };
    col({"Data", 0, 76}, [campo] { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), campo("DT_MOV").AsDateTime()); });
    col({"Tipo", 78, 144},
        [campo] { return TTiposDocFiscal::DescricaoDoCodigo(campo("TIPO_MOV").AsString().trimmed()); });
    col({"UN", 224, 26}, [campo] { return campo("AUNIDADE").AsString().trimmed(); });
    col({"Qtd", 252, 64, Qt::AlignRight}, [campo] { return ule::Quantidade(campo("QTD_ENT").AsFloat()); });
    col({"Vr. Unit.", 318, 80, Qt::AlignRight}, [=] { return dinheiro(campo("VR_UNIT_ENT").AsCurrency()); });
    col({"Total", 400, 88, Qt::AlignRight}, [=] { return dinheiro(total("QTD_ENT", "VR_UNIT_ENT")); });
    col({"Qtd", 490, 64, Qt::AlignRight}, [campo] { return ule::Quantidade(campo("QTD_SAI").AsFloat()); });
    col({"Vr. Unit.", 556, 80, Qt::AlignRight}, [=] { return dinheiro(campo("VR_UNIT_SAI").AsCurrency()); });
    col({"Total", 638, 88, Qt::AlignRight}, [=] { return dinheiro(total("QTD_SAI", "VR_UNIT_SAI")); });
    col({"Qtd", 728, 70, Qt::AlignRight}, [this] { return ule::Quantidade(FSaldoQtd); });
    col({"Vr. Unit.", 800, 70, Qt::AlignRight}, [] { return QString(); });
    col({"Total", 872, 96, Qt::AlignRight}, [=, this] { return dinheiro(FSaldoValor); });
}

void TqrFichaKardex::Preparar(const IPeriodo& Periodo, const QString& Produto) {
    DataInicial = Periodo.GetDataInicial();
    DataFinal = Periodo.GetDataFinal();
    qryDados.Close();
    const auto vincular = [this](const char* Nome, const QVariant& Data) {
        TParam& p = qryDados.ParamByName(QString::fromLatin1(Nome));
        if (VarIsClear(Data))
            p.Clear();
        else
            p.SetAsDateTime(VarToDateTime(Data));
    };
    vincular("dt_ini", DataInicial);
    vincular("dt_fin", DataFinal);
    qryDados.ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

void TqrFichaKardex::qrGenericoBeforePrint(bool& PrintReport) {
    FSaldoQtd = 0;
    FSaldoValor = Currency();
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

void TqrFichaKardex::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrCustomListagemPeriodo::qrbDetailBeforePrint(Sender, PrintBand);
    if (!PrintBand) return;
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const double entra = campo("QTD_ENT").AsFloat(), sai = campo("QTD_SAI").AsFloat();
    FSaldoQtd += entra - sai;
    FSaldoValor = FSaldoValor + AplicarTaxa(campo("VR_UNIT_ENT").AsCurrency(), entra, TRegraDinheiro::ABNT) -
                  AplicarTaxa(campo("VR_UNIT_SAI").AsCurrency(), sai, TRegraDinheiro::ABNT);
}

void TqrFichaKardex::Imprimir(IPeriodoPtr Periodo, const QVariant& Produtos) {
    const bool lista = Produtos.typeId() == QMetaType::QVariantList || Produtos.typeId() == QMetaType::QStringList;
    const QVariantList produtos = Produtos.toList();
    const QString produto = !lista ? VarToStr(Produtos) : produtos.isEmpty() ? QString() : VarToStr(produtos.first());
    if (!Periodo || produto.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe o período e o produto da ficha Kardex."));
    TqrFichaKardex relatorio;
    relatorio.Preparar(*Periodo, produto.trimmed());
    VisualizarNaImpressoraRelatorios(relatorio);
}
