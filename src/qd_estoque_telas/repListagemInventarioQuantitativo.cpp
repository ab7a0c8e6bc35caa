/*
 * Prints a landscape listing of product quantities, grouped by type and optionally by class, with
 * the reservations of each product beneath it when asked for. The constructor creates the bands,
 * and Preparar writes and binds the main statement. While the report runs, qrbDetailBeforePrint
 * decides for each product whether the reservation band is used and points the second query at
 * that product. Two fields carry state between bands: the running reservation total, cleared for
 * each product, and the last class printed, cleared for each run.
 */
#include "repListagemInventarioQuantitativo.h"

#include "uRelInventarioMatricial.h"

#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uRelatoriosProdutos.h>
#include <uVarConst.h>

#include <cmath>
#include <memory>

namespace repListagemInventarioQuantitativo_impl {

constexpr qreal FonteListagem = 10;
const QString MascaraQuant = QStringLiteral("0.###");

// Quantidade marks the columns that are aligned to the right and printed with the quantity mask;
// the others keep the defaults.
struct TColunaListagem {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    bool Quantidade;
};

// The columns reach 886 + 160 = 1046, which is what the landscape page is needed for.
const TColunaListagem ColunasListagem[] = {
    {"Código", "ACODPRODUTO", 0, 76, false},     {"Referência", "AREFERENCIA", 78, 110, false},
    {"Descrição", "ADESCRICAO", 190, 300, false}, {"Marca", "MARCA", 492, 110, false},
    {"UN", "AUNIDADE", 604, 30, false},           {"Disp.", "QUANT_ATU", 636, 64, true},
    {"Reserv", "QUANT_RES", 702, 64, true},       {"Total", "QUANT_TOT", 768, 64, true},
    {"Tipo", "TIPOPRODUTO", 850, 30, false},      {"Local", "ALOCALIZACAO", 886, 160, false},
};

// The heading of a type: the service types have none.
QString DescricaoTipo(const QString& Codigo) {
    if (Codigo == TTiposProduto::ServicoComICMS() || Codigo == TTiposProduto::ServicoSemICMS()) return {};
    try {
        // A code without a description gives an empty heading, the same result as a service type.
        return TTiposProduto::DescricaoDoCodigo(Codigo);
    } catch (const uAppCore::EValidationError&) {
        return {};
    }
}

// "campo in (:nome0, :nome1, …)" and its values, one parameter each.
QString Lista(const QString& Campo, const QString& Nome, int Quantidade) {
    // With name "tipo" and quantity 2 the result ends in "in (:tipo0, :tipo1)". The numbering
    // starts at 0 to match the loops that bind the values. A quantity of 0 would give an empty
    // list, which is not valid SQL, so callers test for that first.
    QStringList p;
    for (int i = 0; i < Quantidade; ++i) p << QStringLiteral(":%1%2").arg(Nome).arg(i);
    return Campo + QStringLiteral(" in (") + p.join(QStringLiteral(", ")) + u')';
}

}  // namespace repListagemInventarioQuantitativo_impl

using namespace repListagemInventarioQuantitativo_impl;

TqrListagemInventarioQuantitativo::TqrListagemInventarioQuantitativo() {
    // The orientation and width have to be settled before CriarComponentes, which reads the page
    // width for its rules.
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QStringLiteral("LISTAGEM DO INVENTÁRIO QUANTITATIVO"));
    UsarTransacaoRO(qryReservas);
    // The text stays the same for the whole report, and only its parameters change from product to
    // product. The left joins keep a reservation even when its order or seller is not found.
    qryReservas.SQL().SetText(QStringLiteral(R"(select pe.numero, pe.dataemissao, pe.cliente_id, pe.nomecliente,
       pe.vendedor_id, v.anome as nome_vendedor, r.quant
  from estoq_reserv r
  left join pedidos pe on pe.id = r.pedido_id
  left join vendedores v on v.acodvendedor = pe.vendedor_id
 where r.acodempresa = :acodempresa and r.acodproduto = :acodproduto
 order by pe.numero)"));
    CriarComponentes();
    CriarReservas();
}

TqrListagemInventarioQuantitativo::~TqrListagemInventarioQuantitativo() = default;

void TqrListagemInventarioQuantitativo::CriarComponentes() {
    qrlFim->Width = Page.WidthPx();
    for (const TColunaListagem& c : ColunasListagem) {
        TQRLabel* titulo = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        titulo->Font = FonteRelatorio(FonteListagem, true);
        TQRDBText* campo = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        campo->Font = FonteRelatorio(FonteListagem);
        if (c.Quantidade) {
            titulo->Alignment = campo->Alignment = Qt::AlignRight;
            campo->Mask = MascaraQuant;
        }
    }
    qrbColumnHeader->AddShape(qrsHorLine, 0, 18, Page.WidthPx(), 1);

    // The type is the outer group and the class the inner one, matching the order of the sort keys
    // in Preparar.
    qrgTipo = AddGroup(
        QStringLiteral("qrgTipo"), [this] { return qryDados.FieldByName(QStringLiteral("TIPOPRODUTO")).Value(); },
        nullptr);
    qrgTipo->Header->Height = 20;
    TQRExpr* tipo = qrgTipo->Header->AddExpr(
        [this] { return QVariant(DescricaoTipo(qryDados.FieldByName(QStringLiteral("TIPOPRODUTO")).AsString())); },
        0, 2, 500);
    tipo->Font = FonteRelatorio(FonteListagem + 1, true);

    qrgGrupo = AddGroup(
        QStringLiteral("qrgGrupo"), [this] { return qryDados.FieldByName(QStringLiteral("ACLASSE")).Value(); },
        nullptr);
    // Repeating the header on a new page is what makes the continuation mark below necessary.
    qrgGrupo->ReprintOnNewPage = true;
    qrgGrupo->Header->Height = 18;
    TQRLabel* grupo = qrgGrupo->Header->AddLabel(QString(), 20, 1, 600);
    grupo->Font = FonteRelatorio(FonteListagem, true);
    grupo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        const QVariant atual = qryDados.FieldByName(QStringLiteral("ACLASSE")).Value();
        Valor = qryDados.FieldByName(QStringLiteral("DESC_GRUPO")).AsString();
        // A class printed twice in a row is marked the second time, as in "FERRAGENS (cont.)" at
        // the top of the next page. The validity test keeps the first header of a run unmarked.
        if (FUltimoGrupo.isValid() && atual == FUltimoGrupo) Valor += QStringLiteral(" (cont.)");
        // Stored only after the comparison, otherwise every header would match itself.
        FUltimoGrupo = atual;
    };
}

// Under a product: its reservations, with their sum in red when it differs
// from what the listing shows reserved.
void TqrListagemInventarioQuantitativo::CriarReservas() {
    // A band with its own dataset, so it prints one row per reservation between its header and its
    // footer.
    qrsReservas = AddSubDetail(QStringLiteral("qrsReservas"), qryReservas);
    qrsReservas->Height = 16;
    qrsReservas->HeaderBand = AddBand(rbGroupHeader, 18, QStringLiteral("qrbCabecalhoReservas"));
    qrsReservas->FooterBand = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeReservas"));
    const struct {
        const char* Titulo;
        qreal Left, Width;
    } titulos[] = {{"Nº DAV/PV", 76, 80}, {"Emissão", 158, 64}, {"Cliente", 224, 300},
                   {"Vendedor", 526, 230}, {"Qtd Res", 758, 74}};
    for (const auto& t : titulos) {
        TQRLabel* l = qrsReservas->HeaderBand->AddLabel(QString::fromUtf8(t.Titulo), t.Left, 2, t.Width);
        l->Font = FonteRelatorio(FonteListagem - 1, true);
        // The quantity heading is recognised by its position, so moving that column means changing
        // this number too.
        if (t.Left == 758) l->Alignment = Qt::AlignRight;
    }
    // These labels have no fixed text. Each one computes it from the current reservation when it
    // prints, which allows formats that join two fields. The label is returned so that its
    // alignment can be changed.
    const auto texto = [this](qreal Left, qreal Width, std::function<QString(TDataSet&)> Valor) {
        TQRLabel* l = qrsReservas->AddLabel(QString(), Left, 1, Width);
        l->Font = FonteRelatorio(FonteListagem - 1);
        l->OnPrint = [this, Valor = std::move(Valor)](TQRCustomLabel&, QString& V) { V = Valor(qryReservas); };
        return l;
    };
    const auto campo = [](TDataSet& D, const char* Nome) -> TField& { return D.FieldByName(QLatin1String(Nome)); };
    // The callbacks capture by value because they run long after this method and its local helpers
    // are gone.
    texto(76, 80, [=](TDataSet& D) { return campo(D, "NUMERO").AsString(); });
    texto(158, 64, [=](TDataSet& D) {
        TField& f = campo(D, "DATAEMISSAO");
        // A null date prints as nothing instead of being formatted as a date.
        return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yy"), f.AsDateTime());
    });
    texto(224, 300, [=](TDataSet& D) {
        TField& c = campo(D, "CLIENTE_ID");
        // Customer 42 prints as 00042 before the name, and a reservation without a customer code
        // shows (N/C) in its place.
        return (c.IsNull() ? QStringLiteral("(N/C)") : Format(QStringLiteral("%.5d"), {c.AsInteger()})) + u' ' +
               campo(D, "NOMECLIENTE").AsString();
    });
    texto(526, 230, [=](TDataSet& D) {
        TField& v = campo(D, "VENDEDOR_ID");
        return (v.IsNull() ? QString() : Format(QStringLiteral("%.3d"), {v.AsInteger()})) + u' ' +
               campo(D, "NOME_VENDEDOR").AsString();
    });
    texto(758, 74, [=](TDataSet& D) { return FormatFloat(QStringLiteral("#0.###"), campo(D, "QUANT").AsFloat()); })
        ->Alignment = Qt::AlignRight;
    // Only rows really printed are added, so the footer shows the sum of what stands above it.
    qrsReservas->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (Impressa) FTotalReservado += qryReservas.FieldByName(QStringLiteral("QUANT")).AsFloat();
    };

    TQRBand& rodape = *qrsReservas->FooterBand;
    rodape.AddShape(qrsHorLine, 676, 1, 156, 1);
    rodape.AddLabel(QStringLiteral("Total Reservado"), 560, 3, 150)->Font = FonteRelatorio(FonteListagem - 1, true);
    TQRLabel* total = rodape.AddLabel(QString(), 758, 3, 74);
    total->Font = FonteRelatorio(FonteListagem - 1, true);
    total->Alignment = Qt::AlignRight;
    total->OnPrint = [this](TQRCustomLabel& Sender, QString& Valor) {
        Valor = FormatFloat(QStringLiteral("#0.###"), FTotalReservado);
        const double listado = qryDados.FieldByName(QStringLiteral("QUANT_RES")).AsFloat();
        // The tolerance absorbs floating-point residue: 5 listed against 3 found turns red, while
        // a difference of 0.00001 does not. Both colours are assigned each time, so red does not
        // carry over to the next product.
        Sender.Color = std::abs(FTotalReservado - listado) > 0.0001 ? QColor(Qt::red) : QColor(Qt::black);
    };
}

// Builds the text first and binds afterwards, and each optional parameter is tested the same way
// in both passes.
void TqrListagemInventarioQuantitativo::Preparar(const TParametros& Parametros) {
    FParametros = Parametros;
    const TParametros& p = Parametros;
    const bool agrupar = p.Agrupar;
    // This expression is inserted twice, as the reserved quantity and inside the total. With 10
    // available, 2 reserved and 3 to be invoiced, the row shows 5 reserved and 15 in total;
    // without the last option it shows 2 and 12.
    QString reservado = QStringLiteral("coalesce(p.nestoqreserv, 0)");
    if (p.IncluirAFaturar) reservado += QStringLiteral(" + coalesce(pf.quant_a_fat, 0)");
    QStringList sql;
    sql << QStringLiteral("select p.acodproduto, p.areferencia, p.adescricao, p.marca, p.tipoproduto, p.aclasse, "
                          "c.adescricao as desc_grupo, p.alocalizacao, p.aunidade, "
                          "coalesce(p.nestoqatual, 0) as quant_atu, %1 as quant_res, "
                          "coalesce(p.nestoqatual, 0) + %1 as quant_tot")
               .arg(reservado)
        << QStringLiteral("from produtos p")
        << QStringLiteral("left join classes c on c.acodclasse = p.aclasse");
    // Supplies the pf alias used in the reserved expression, so both depend on the same option.
    if (p.IncluirAFaturar) sql << QString::fromLatin1(JuncaoQuantAFaturar);
    sql << QStringLiteral("where p.acodempresa = :acodempresa");
    // A product whose inactive flag is null counts as active.
    if (!p.IncluirInativos) sql << QStringLiteral("and coalesce(p.linativo, 'F') = 'F'");
    if (!p.Tipos.isEmpty()) sql << QStringLiteral("and ") + Lista(QStringLiteral("p.tipoproduto"), QStringLiteral("tipo"), p.Tipos.size());
    if (!p.Local.isEmpty()) sql << QStringLiteral("and p.alocalizacao starting with :local");
    // The class filter applies only to a grouped listing; otherwise the chosen classes are
    // ignored, here and when binding.
    if (agrupar && !p.Grupos.isEmpty())
        sql << QStringLiteral("and ") + Lista(QStringLiteral("p.aclasse"), QStringLiteral("grupo"), p.Grupos.size());
    if (!p.Descricao.isEmpty()) sql << QStringLiteral("and p.adescricao starting with :descricao");
    // The test reads the stored columns, so a quantity that is only waiting to be invoiced does
    // not bring a product in.
    if (p.ApenasComEstoque) sql << QStringLiteral("and (p.nestoqreserv > 0 or p.nestoqatual > 0)");
    if (p.ApenasComReservas) sql << QStringLiteral("and p.nestoqreserv > 0");
    // The type has to come first because the outer group breaks on it; under another order its
    // headings would repeat.
    QStringList ordem{QStringLiteral("p.tipoproduto")};
    // The code follows the name so that two classes with the same name do not mix their rows.
    if (agrupar) ordem << QStringLiteral("c.adescricao") << QStringLiteral("p.aclasse");
    switch (p.Ordem) {
        case oCodigo:
            ordem << QStringLiteral("p.acodproduto");
            break;
        case oReferencia:
            ordem << QStringLiteral("p.areferencia");
            break;
        case oLocalizacao:
            ordem << QStringLiteral("p.alocalizacao") << QStringLiteral("p.adescricao");
            break;
        default:
            ordem << QStringLiteral("p.adescricao");
    }
    sql << QStringLiteral("order by ") + ordem.join(QStringLiteral(", "));

    qryDados.Close();
    qryDados.SQL().SetText(sql.join(u'\n'));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    for (int i = 0; i < p.Tipos.size(); ++i)
        qryDados.ParamByName(QStringLiteral("tipo%1").arg(i)).SetAsString(p.Tipos[i]);
    if (!p.Local.isEmpty()) qryDados.ParamByName(QStringLiteral("local")).SetAsString(p.Local);
    // The parameter names come from the same index as in Lista, so value i lands in :grupo
    // followed by i.
    if (agrupar)
        for (int i = 0; i < p.Grupos.size(); ++i)
            qryDados.ParamByName(QStringLiteral("grupo%1").arg(i)).SetAsInteger(p.Grupos[i]);
    if (!p.Descricao.isEmpty()) qryDados.ParamByName(QStringLiteral("descricao")).SetAsString(p.Descricao);
    // Without grouping, the class group still exists but its heading is switched off. The
    // assignment works both ways, so the same report can be prepared again.
    qrgGrupo->Header->Enabled = agrupar;
}

void TqrListagemInventarioQuantitativo::qrGenericoBeforePrint(bool& PrintReport) {
    TqrCustomListagem::qrGenericoBeforePrint(PrintReport);
    // Without this, running the report again could mark its first class as continued.
    FUltimoGrupo = QVariant();
}

// The reservations follow the product about to print, when asked for and it has any.
void TqrListagemInventarioQuantitativo::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    // The inherited handler runs first because it receives PrintBand by reference, and the value
    // it leaves is read below.
    TqrCustomListagem::qrbDetailBeforePrint(Sender, PrintBand);
    qryReservas.Close();
    // Starts the sum again for each product, even when its reservations are not shown.
    FTotalReservado = 0;
    bool numerico = false;
    // The product code is text, but the reservation query takes an integer. "00012" becomes 12,
    // while a code such as "A12" fails the conversion and shows no reservations.
    const int produto = qryDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed().toInt(&numerico);
    // All four conditions have to hold: the product prints, details were asked for, the code is
    // numeric and the reserved quantity is not practically zero. The band is set for each product,
    // so one without reservations does not affect the next.
    qrsReservas->Enabled = PrintBand && FParametros.ExibirDetalhesReservas && numerico &&
                           std::abs(qryDados.FieldByName(QStringLiteral("QUANT_RES")).AsFloat()) > 0.0001;
    if (!qrsReservas->Enabled) return;
    // The query was closed above, so it does not keep the previous product's rows while the new
    // parameters are set.
    qryReservas.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryReservas.ParamByName(QStringLiteral("acodproduto")).SetAsInteger(produto);
}

void TqrListagemInventarioQuantitativo::Imprimir(const TParametros& Parametros) {
    auto relatorio = std::make_unique<TqrListagemInventarioQuantitativo>();
    relatorio->Preparar(Parametros);
    VisualizarNaImpressoraRelatorios(*relatorio);
}

QStringList TqrListagemInventarioQuantitativo::ListarGrupos() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // The ordering refers to the second column, the description.
    q->GetSQL().SetText(QStringLiteral("select acodclasse, adescricao from classes order by 2"));
    q->Open();
    QStringList grupos;
    // Each entry has a fixed shape: class 7 gives "007 - " followed by the name, cut or padded to
    // 30 characters.
    for (q->First(); !q->Eof(); q->Next())
        grupos << Format(QStringLiteral("%-3.3d - %-30.30s"), {q->Fields()[0].AsInteger(), q->Fields()[1].AsString()});
    return grupos;
}
