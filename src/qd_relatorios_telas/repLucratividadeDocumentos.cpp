/*
 * Prints the profitability of sales or orders, document by document, with totals per document, day
 * and period. The constructor lays out bands whose cells hold functions, so fields, filters and
 * sums are read as each band prints. Before printing, the subclass's statements go into qryDados
 * and qryItens; then each document line reloads its items, and LerLinha turns each item into net
 * value, cost, expenses and profit that feed FSomas. The footers and the summary only read those
 * sums, so the items must be loaded before anything of their document prints. Sales take expenses
 * and profit from the statement, while orders work them out per item.
 */
#include "repLucratividadeDocumentos.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmPedidos.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <uCalcPrecos.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>

#include <Math.h>

using namespace uLucratividadeDocumentos;

namespace repLucratividadeDocumentos_impl {

const QString MascaraValor = QStringLiteral("###,###,##0.00");

// The value columns every layout shares: the lines' and the totals'.
constexpr qreal LeftLiquido = 506, LeftCusto = 656, LeftDespesas = 734, LeftLucro = 806, LeftMargem = 884;
// Neighbouring columns keep a gap of 2: expenses start at 734 and, with LarguraMargem, end at 804,
// then profit starts at 806. The expenses column uses the margin's width, not LarguraValor.
constexpr qreal LarguraValor = 76, LarguraMargem = 70;

// One column title. Titulo is UTF-8 text, and Left and Width have to match the cell that prints
// beneath it.
struct TColuna {
    const char* Titulo;
    qreal Left, Width;
    bool Direita = false;
};

// Places one row of titles at the given height; stacked rows come from several calls on the same
// band. Direita puts the title over cells that are right-aligned too.
void Titulos(TQRBand& Banda, qreal Topo, std::initializer_list<TColuna> Colunas) {
    for (const TColuna& c : Colunas) {
        TQRLabel* l = Banda.AddLabel(QString::fromUtf8(c.Titulo), c.Left, Topo, c.Width);
        l->Font = FonteRelatorio(10, true);
        if (c.Direita) l->Alignment = Qt::AlignRight;
    }
}

// Adds a cell whose text is produced by Valor when the band prints, not when it is built. Valor is
// kept inside the expression, so what it captures must live as long as the report: this or copies,
// not references to a constructor's locals.
TQRExpr* Celula(TQRBand& Banda, qreal Left, qreal Width, std::function<QString()> Valor, bool Direita = false,
               bool Negrito = false, qreal Topo = 1) {
    TQRExpr* e = Banda.AddExpr(TQRExpression([f = std::move(Valor)] { return QVariant(f()); }), Left, Topo, Width);
    e->Font = FonteRelatorio(10, Negrito);
    if (Direita) e->Alignment = Qt::AlignRight;
    return e;
}

QString Moeda(::Currency Valor) { return FormatCurr(MascaraValor, Valor); }

}  // namespace repLucratividadeDocumentos_impl

using namespace repLucratividadeDocumentos_impl;

// The subclasses differ in their statements, filters and LerLinha; the layout decides here which
// bands exist. FChave is the parameter through which the items' statement receives the document's
// ID, so that statement must use the same name.
TqrCustomLucratividade::TqrCustomLucratividade(TLayout Layout)
    : FLayout(Layout), FChave(Layout == TLayout::Pedidos ? QStringLiteral("pedido_id") : QStringLiteral("nota_id")) {
    // The columns reach 884 + 70 = 954 and some cells take Page.WidthPx() as their width, so the
    // orientation is set before any of them is placed.
    Page.Orientation = poLandscape;
    AjustarLargura();
    UsarTransacaoRO(qryDados);
    UsarTransacaoRO(qryItens);
    TQRBand* info = QRBand1->ChildBand();
    info->Height = 34;
    Celula(*info, 0, Page.WidthPx(), [this] {
        return Format(QString::fromUtf8("Período: %s à %s"), {FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataIni),
                                                               FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataFin)});
    });
    // TextoFiltros is virtual and must stay inside the function: called directly in this
    // constructor it would not reach the subclass, and the filters are not filled in yet either.
    Celula(*info, 0, 760, [this] { return TextoFiltros(); }, false, false, 17);
    Celula(*info, 770, Page.WidthPx() - 770, [] {
        // With nobody logged in, the label prints without a name.
        return QString::fromUtf8("Usuário: ") + (UsuarioLogado ? UsuarioLogado->GetNome().trimmed() : QString());
    }, true, false, 17);

    // The summarised layout has a single row of titles; the others stack three, at 2, 17 and 32,
    // for the day, the document and the item.
    TQRBand* titulos = AddBand(rbColumnHeader, Layout == TLayout::VendasSintetico ? 18 : 50,
                               QStringLiteral("qrbColumnHeader"));
    Titulos(*titulos, 2, {{"Data", 0, 70}});
    if (Layout == TLayout::VendasSintetico) {
        Titulos(*titulos, 2,
                {{"Documento", 72, 70}, {"Série", 144, 38}, {"Espéc.", 184, 40}, {"No. Pedido", 226, 102},
                 {"Participante", 330, 170}, {"Vr Total", LeftLiquido, LarguraValor, true},
                 {"Custo", LeftCusto, LarguraValor, true}, {"Impostos*", LeftDespesas, LarguraMargem, true},
                 {"LB", LeftLucro, LarguraValor, true}, {"% LB", LeftMargem, LarguraMargem, true}});
    } else {
        if (Layout == TLayout::VendasAnalitico)
            Titulos(*titulos, 17,
                    {{"Documento", 0, 62}, {"Série", 64, 38}, {"Espéc.", 104, 40}, {"No. Pedido", 146, 110},
                     {"Data", 258, 70}, {"Participante", 330, 220}, {"CPF / CNPJ", 552, 120},
                     {"Forma de Pgto", 674, 150}, {"Vr. Total NF", 826, 90, true}});
        else
            Titulos(*titulos, 17,
                    {{"No. Pedido", 0, 80}, {"Tipo", 82, 50}, {"Status", 134, 110}, {"Participante", 246, 220},
                     {"CPF / CNPJ", 468, 120}, {"Forma de Pgto", 590, 150}, {"Vr. Total Ped", 742, 90, true}});
        // These positions repeat those of the cells in CriarItens; move both together.
        Titulos(*titulos, 32,
                {{"Produto", 0, 60}, {"Referência", 62, 70}, {"Descrição", 134, 220}, {"Quant", 356, 50, true},
                 {"UN", 410, 24}, {"Valor Un.", 434, 70, true}, {"Vr Total", LeftLiquido, LarguraValor, true},
                 {"Custo Un.", 584, 70, true}, {"Custo Tot", LeftCusto, LarguraValor, true},
                 {Layout == TLayout::Pedidos ? "Desp Var*" : "EDV*", LeftDespesas, LarguraMargem, true},
                 {"LB", LeftLucro, LarguraValor, true}, {"% LB", LeftMargem, LarguraMargem, true}});
    }

    // A new day starts its own sums; the footer of the day before has printed.
    TQRBand* rodapeDia = AddBand(rbGroupFooter, 18, QStringLiteral("qrbTotalDia"));
    // The group breaks whenever DATA_VENDA changes from one document to the next, so the documents
    // must arrive ordered by it. A date that came back later would open a second group with its
    // own total.
    TQRGroup* dia = AddGroup(QStringLiteral("qrgDia"),
                             [this] { return qryDados.FieldByName(QStringLiteral("DATA_VENDA")).Value(); }, rodapeDia);
    dia->Header->Height = 16;
    Celula(*dia->Header, 0, 120, [this] { return TextoDataCurta(qryDados.FieldByName(QStringLiteral("DATA_VENDA")).Value()); },
          false, true);
    // The header prints ahead of the day's first document, whose items are added only in its own
    // BeforePrint. Zeroing any later would drop that document from the day's total.
    dia->Header->BeforePrint = [this](TQRBand&, bool&) { FSomas.ZerarNivel(nvDia); };
    // Shared by the footer's cell and FDocumento's AfterPrint, both of which run long after this
    // constructor has returned. The date has to be saved because, when the footer prints, qryDados
    // may already stand on the next day.
    auto diaRodape = std::make_shared<QString>();
    CriarTotais(*rodapeDia, nvDia, QString());
    Celula(*rodapeDia, 0, 300, [diaRodape] { return QStringLiteral("Total do dia ") + *diaRodape; }, false, true, 2);
    // The summarised layout needs no document footer, as its document line shows the totals
    // itself. In the others the footer can still read nvDocumento after qryDados has moved on,
    // because that level is zeroed only when the next document's line is about to print.
    if (Layout != TLayout::VendasSintetico) {
        TQRBand* rodapeDoc = AddBand(rbGroupFooter, 18, QStringLiteral("qrbTotalDocumento"));
        AddGroup(QStringLiteral("qrgDocumento"), [this] { return qryDados.FieldByName(QStringLiteral("ID")).Value(); },
                 rodapeDoc);
        CriarTotais(*rodapeDoc, nvDocumento, QStringLiteral("Total dos Itens"));
    }
    CriarLinhaDocumento();
    // The day the footer closes is the one of the documents already printed.
    FDocumento->AfterPrint = [this, diaRodape](TQRBand&, bool) {
        *diaRodape = TextoDataCurta(qryDados.FieldByName(QStringLiteral("DATA_VENDA")).Value());
    };
    // The summarised layout prints no items, yet CarregarItens still reads them to obtain the
    // sums.
    if (Layout != TLayout::VendasSintetico) CriarItens();

    TQRBand* sumario = AddBand(rbSummary, 80, QStringLiteral("qrbSummary"));
    // The rows sit 16 apart, at 4, 20 and 36, and leave room for the note at 58 within the band's
    // height of 80.
    CriarTotais(*sumario, nvPeriodo, QStringLiteral("Total Geral"), 4);
    CriarTotais(*sumario, nvMercadorias, QStringLiteral("Venda de Mercadorias"), 20);
    CriarTotais(*sumario, nvServicos, QString::fromUtf8("Venda de Serviços"), 36);
    const char* nota = Layout == TLayout::VendasAnalitico
                           ? "*EDV = Estimativa de despesas variáveis: Impostos, Despesas adm./vendas, etc. LB = Lucro Bruto"
                       : Layout == TLayout::VendasSintetico ? "* Impostos = ICMS + PIS + COFINS + ISS + IPI    LB = Lucro Bruto"
                                                            : "* Despesas Variáveis: Tributos, Comissões, Perdas    LB = Lucro Bruto";
    sumario->AddLabel(QString::fromUtf8(nota), 0, 58, Page.WidthPx())->Font = FonteRelatorio(9);
}

// Creates the detail band with the cells of the layout and hooks the loading of the items to it.
// The constructor must call this before it assigns FDocumento->AfterPrint.
void TqrCustomLucratividade::CriarLinhaDocumento() {
    FDocumento = AddBand(rbDetail, 16, QStringLiteral("qrbDocumento"));
    TQRBand& b = *FDocumento;
    // Nome is captured as a pointer, which holds because the callers pass string literals.
    const auto campo = [this](const char* Nome) { return [this, Nome] { return Texto(qryDados, Nome); }; };
    const auto pedido = [this] {
        return TextoPedido(Texto(qryDados, "TIPO"), qryDados.FieldByName(QStringLiteral("NUMERO")).Value());
    };
    // Pads with zeros to six digits: 123 prints as 000123.
    const auto documento = [this] { return Format(QStringLiteral("%.6d"), {qryDados.FieldByName(QStringLiteral("DOCUMENTO")).AsInteger()}); };
    const auto modelo = [this] { return SiglaModelo(Texto(qryDados, "MODELO")); };
    switch (FLayout) {
    case TLayout::VendasAnalitico:
        Celula(b, 0, 62, documento, false, true);
        Celula(b, 64, 38, campo("SERIE"), false, true);
        Celula(b, 104, 40, modelo, false, true);
        Celula(b, 146, 110, pedido, false, true);
        Celula(b, 258, 70, [this] { return TextoDataCurta(qryDados.FieldByName(QStringLiteral("DATA_VENDA")).Value()); },
              false, true);
        Celula(b, 330, 220, campo("ANOMECLIENTE"), false, true);
        Celula(b, 552, 120, [this] { return TextoCpfCnpj(Texto(qryDados, "ACGC")); }, false, true);
        Celula(b, 674, 150, campo("DESC_FORMA_PGTO"), false, true);
        Celula(b, 826, 90, [this] { return Moeda(qryDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency()); },
              true, true);
        break;
    case TLayout::VendasSintetico:
        Celula(b, 72, 70, documento);
        Celula(b, 144, 38, campo("SERIE"));
        Celula(b, 184, 40, modelo);
        Celula(b, 226, 102, pedido);
        Celula(b, 330, 170, campo("ANOMECLIENTE"));
        // The line's values are the sums of its items, not fields of qryDados, so they are right
        // only after CarregarItens has run for this document.
        CriarTotais(b, nvDocumento, QString(), 1);
        break;
    case TLayout::Pedidos:
        Celula(b, 0, 80, [this] { return Format(QStringLiteral("%.10d"), {qryDados.FieldByName(QStringLiteral("NUMERO")).AsInteger()}); },
              false, true);
        Celula(b, 82, 50, [this] { return TBasePedidos::SiglaTipoPedido(Texto(qryDados, "TIPO")); }, false, true);
        Celula(b, 134, 110, campo("STATUS"), false, true);
        Celula(b, 246, 220, campo("NOMECLIENTE"), false, true);
        Celula(b, 468, 120, [this] { return TextoCpfCnpj(Texto(qryDados, "CPF_CNPJ")); }, false, true);
        Celula(b, 590, 150, campo("DESC_FORMA_PGTO"), false, true);
        Celula(b, 742, 90, [this] { return Moeda(qryDados.FieldByName(QStringLiteral("VALOR")).AsCurrency()); }, true,
              true);
        break;
    }
    // Runs before the cells are evaluated, which is what lets the summarised line show its own
    // sums. Only that layout is coloured here; in the others the profit is on the item lines, and
    // they colour themselves.
    b.BeforePrint = [this](TQRBand& Banda, bool&) {
        CarregarItens();
        if (FLayout == TLayout::VendasSintetico) Colorir(Banda, FSomas.Valor(nvDocumento, mdLucro));
    };
}

// The item lines walk qryItens, which CarregarItens has left open on the document's first item.
// The calculated cells read FLinha, filled once per line in BeforePrint.
void TqrCustomLucratividade::CriarItens() {
    TQRSubDetail* itens = AddSubDetail(QStringLiteral("qrsItens"), qryItens);
    itens->Height = 15;
    const auto campo = [this](const char* Nome) { return [this, Nome] { return Texto(qryItens, Nome); }; };
    const auto valor = [this](const char* Nome) {
        return [this, Nome] {
            const TField& f = qryItens.FieldByName(QLatin1String(Nome));
            // A cost that is null prints blank, to tell it from a cost of 0.00.
            return f.IsNull() ? QString() : Moeda(f.AsCurrency());
        };
    };
    Celula(*itens, 0, 60, campo("ACODPRODUTO"));
    Celula(*itens, 62, 70, campo("AREFERENCIA"));
    Celula(*itens, 134, 220, campo("ADESCRICAO"));
    Celula(*itens, 356, 50, [this] { return FormatFloat(QStringLiteral(",0.###"), qryItens.FieldByName(QStringLiteral("NQTDE")).AsFloat()); },
          true);
    Celula(*itens, 410, 24, campo("AUNIDADE"));
    Celula(*itens, 434, 70, [this] {
        const TField& f = qryItens.FieldByName(QStringLiteral("PRECO_VENDA"));
        // A null price goes on as an empty QVariant, since AsFloat would turn it into zero.
        return PrecoUnitario(f.IsNull() ? QVariant() : QVariant(f.AsFloat()));
    },
          true);
    Celula(*itens, LeftLiquido, LarguraValor, [this] { return Moeda(FLinha.Liquido); }, true);
    Celula(*itens, 584, 70, valor("NPRECOCUSTO"), true);
    Celula(*itens, LeftCusto, LarguraValor, [this] { return Moeda(FLinha.Custo); }, true);
    Celula(*itens, LeftDespesas, LarguraMargem, [this] { return Moeda(FLinha.Despesas); }, true);
    Celula(*itens, LeftLucro, LarguraValor, [this] { return Moeda(FLinha.Lucro); }, true);
    Celula(*itens, LeftMargem, LarguraMargem, [this] { return Margem(FLinha.Lucro, FLinha.Liquido, FLayout == TLayout::Pedidos); },
          true);
    // LerLinha runs a second time for each item here: CarregarItens has already read it for the
    // sums but keeps no lines. Both readings must give the same values, or the lines would not add
    // up to their totals.
    itens->BeforePrint = [this](TQRBand& Banda, bool&) {
        FLinha = LerLinha();
        Colorir(Banda, FLinha.Lucro);
    };
}

// Adds a row of totals for one level of FSomas, shared by the footers, the summary and the
// summarised document line. Only on a detail band is the row not bold. An empty Rotulo leaves the
// label's place, 300 to 500, free for the caller's own cells.
void TqrCustomLucratividade::CriarTotais(TQRBand& Banda, TNivel Nivel, const QString& Rotulo, qreal Topo) {
    const bool negrito = Banda.BandType != rbDetail;
    if (!Rotulo.isEmpty()) Celula(Banda, 300, 200, [Rotulo] { return Rotulo; }, false, negrito, Topo);
    for (const auto& [medida, left, largura] :
         {std::tuple{mdLiquido, LeftLiquido, LarguraValor}, std::tuple{mdCusto, LeftCusto, LarguraValor},
          std::tuple{mdDespesas, LeftDespesas, LarguraMargem}, std::tuple{mdLucro, LeftLucro, LarguraValor}})
        Celula(Banda, left, largura, [this, Nivel, m = medida] { return Moeda(FSomas.Valor(Nivel, m)); }, true, negrito,
              Topo);
    // The margin is asked of FSomas for the whole level; the percentages of the lines are not
    // added up.
    Celula(Banda, LeftMargem, LarguraMargem, [this, Nivel] { return FSomas.Margem(Nivel, FLayout == TLayout::Pedidos); },
          true, negrito, Topo);
}

// Loads the items of the current document and adds them to the sums. Only nvDocumento is zeroed,
// as the day and the period go on accumulating; a second call for the same document would count
// its items twice there. A document without items leaves its own level at zero.
void TqrCustomLucratividade::CarregarItens() {
    FSomas.ZerarNivel(nvDocumento);
    qryItens.Close();
    // The query is closed first so that Open runs the statement again with this document's ID.
    qryItens.ParamByName(FChave).SetAsInteger(qryDados.FieldByName(QStringLiteral("ID")).AsInteger());
    qryItens.Open();
    for (qryItens.First(); !qryItens.Eof(); qryItens.Next()) {
        const TLinha l = LerLinha();
        FSomas.Adicionar(l.Liquido, l.Custo, l.Despesas, l.Lucro, l.TipoProduto);
    }
    // The loop ended past the last item; without going back, the item lines would find nothing to
    // print.
    qryItens.First();
}

// Paints the band's texts red for a loss, blue for zero and black otherwise. Black has to be set
// explicitly because the same controls serve each row and would keep the colour of the previous
// one.
void TqrCustomLucratividade::Colorir(TQRBand& Banda, ::Currency Lucro) {
    const TSinalLucro s = SinalLucro(Lucro);
    const QColor cor = s == TSinalLucro::Negativo ? QColor(Qt::red) : s == TSinalLucro::Zero ? QColor(Qt::blue) : QColor(Qt::black);
    for (const auto& c : Banda.Controls())
        if (auto* l = dynamic_cast<TQRCustomLabel*>(c.get())) l->Color = cor;
}

// Prepares a run: clears the sums at all levels, so that printing again does not add to the
// previous run, then fills both statements. The base method comes last, when the queries are
// ready.
void TqrCustomLucratividade::qrGenericoBeforePrint(bool& PrintReport) {
    FSomas.Zerar();
    const uRelVendas::TConsulta d = ConsultaDocumentos();
    qryItens.Close();
    qryDados.Close();
    qryDados.SQL().SetText(d.SQL);
    for (auto it = d.Parametros.cbegin(); it != d.Parametros.cend(); ++it) qryDados.ParamByName(it.key()).SetValue(*it);
    // Asked for after ConsultaDocumentos. Only the filters are bound here; the document's key is
    // set in CarregarItens, which also opens the query.
    const uRelVendas::TConsulta i = ConsultaItens();
    qryItens.SQL().SetText(i.SQL);
    for (auto it = i.Parametros.cbegin(); it != i.Parametros.cend(); ++it) qryItens.ParamByName(it.key()).SetValue(*it);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

// Trims the padding of fixed-length fields; a null field gives an empty text.
QString TqrCustomLucratividade::Texto(TDataSet& Dados, const char* Campo) const {
    return Dados.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

// ---------------------------------------------------------------------------------------------------------------

uRelVendas::TConsulta TqrCustomLucratividadeVendas::ConsultaDocumentos() const {
    return DocumentosVenda(DataIni, DataFin, Filtros);
}

uRelVendas::TConsulta TqrCustomLucratividadeVendas::ConsultaItens() const { return ItensVenda(Filtros); }

QString TqrCustomLucratividadeVendas::TextoFiltros() const { return TextoFiltrosVendas(Filtros); }

// The statement already brings expenses and profit calculated per item. The values fill TLinha by
// position: net, cost, expenses, profit, product type.
TqrCustomLucratividade::TLinha TqrCustomLucratividadeVendas::LerLinha() {
    const auto valor = [this](const char* Campo) { return qryItens.FieldByName(QLatin1String(Campo)).AsCurrency(); };
    return {valor("VR_LIQ"), valor("VR_CUSTO_TOTAL"), valor("VR_IMP_VENDA"), valor("VR_LUCRO"), Texto(qryItens, "TIPO_PROD")};
}

template <class T>
void TqrCustomLucratividadeVendas::ExecutarRelatorio(const QString& Titulo, IPeriodoPtr Periodo,
                                                     const QVariant& Parametros) {
    // The report lives on the stack for the duration of ExibirRelatorio. Period and filters must
    // be set before that call, because the statements are built from them when printing starts.
    // Periodo must not be null.
    T rel;
    rel.SetTitulo(Titulo);
    rel.DataIni = VarToDateTime(Periodo->GetDataInicial());
    rel.DataFin = VarToDateTime(Periodo->GetDataFinal());
    rel.Filtros = LerFiltrosVendas(Parametros);
    ExibirRelatorio(rel);
}

void TqrLucratividadeVendasAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarRelatorio<TqrLucratividadeVendasAnalitico>(QString::fromUtf8("LUCRATIVIDADE DAS VENDAS (ANALÍTICO)"),
                                                       std::move(Periodo), Parametros);
}

void TqrLucratividadeVendasSintetico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarRelatorio<TqrLucratividadeVendasSintetico>(QString::fromUtf8("LUCRATIVIDADE DAS VENDAS (SINTÉTICO)"),
                                                       std::move(Periodo), Parametros);
}

// ---------------------------------------------------------------------------------------------------------------

struct TqrLucratividadeDosPedidos::TPrivado {
    // Searched by product code for each order item, to get at the percentages of its price
    // calculation.
    TProdutos Produtos;
    // Refreshed by ConsultaDocumentos at the start of each run and read by LerLinha for the
    // expenses.
    bool Simples = false;
};

TqrLucratividadeDosPedidos::TqrLucratividadeDosPedidos()
    : TqrCustomLucratividade(TLayout::Pedidos), F(std::make_unique<TPrivado>()) {}

// Defined here because unique_ptr needs the complete TPrivado to destroy it, and that type is
// complete only in this file.
TqrLucratividadeDosPedidos::~TqrLucratividadeDosPedidos() = default;

uRelVendas::TConsulta TqrLucratividadeDosPedidos::ConsultaDocumentos() const {
    // Allowed in a const method because the flag sits behind the pointer F. It is set here since
    // this method runs before the first item of a run is read.
    F->Simples = SimplesNacional();
    return Pedidos(DataIni, DataFin, Filtros);
}

uRelVendas::TConsulta TqrLucratividadeDosPedidos::ConsultaItens() const { return ItensPedido(Filtros); }

QString TqrLucratividadeDosPedidos::TextoFiltros() const { return TextoFiltrosPedidos(Filtros); }

// Works out an order item's expenses and profit, which its statement does not supply. It needs
// both queries positioned: qryItens on the item and qryDados on its order, which gives the price
// table.
TqrCustomLucratividade::TLinha TqrLucratividadeDosPedidos::LerLinha() {
    namespace K = ChavesCalcPrecos;
    TLinha l{qryItens.FieldByName(QStringLiteral("VR_LIQ")).AsCurrency(),
             qryItens.FieldByName(QStringLiteral("VR_CUSTO_TOTAL")).AsCurrency(), {}, {}, Texto(qryItens, "TIPO_PROD")};
    TPercentuaisDespesas p;
    // When the product is not found, p keeps its initial values and the item is still printed and
    // summed.
    if (F->Produtos.LocalizarPorCodigo(Texto(qryItens, "ACODPRODUTO"))) {
        ICalcPrecosPtr calc;
        F->Produtos.PreencherParametrosCalculoPreco(
            StrToTabelaPreco(qryDados.FieldByName(QStringLiteral("COD_TABELA_PRECO")).AsString()), calc);
        const IBundle& b = calc->GetParametros();
        // A percentage absent from the parameters counts as 0.
        const auto perc = [&b](const QString& Chave) { return b.GetFloatDef(Chave, 0); };
        // Filled by position, so the order must follow the fields of TPercentuaisDespesas; two
        // swapped percentages would still compile.
        p = {perc(K::PercIcmsVenda), perc(K::FatorRed), perc(K::PercPis),        perc(K::PercCofins), perc(K::PercIrpj),
             perc(K::PercCsll),      perc(K::PercDespFixas), perc(K::PercPerdas), perc(K::PercComissoes)};
    }
    l.Despesas = DespesasVariaveis(l.Liquido, p, F->Simples);
    // A net value of 100.00 with a cost of 60.00 and expenses of 15.00 leaves a profit of 25.00.
    // The expenses must be calculated first.
    l.Lucro = l.Liquido - l.Custo - l.Despesas;
    return l;
}

// Follows the same steps as ExecutarRelatorio of the sales, but reads the filters of the orders.
void TqrLucratividadeDosPedidos::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrLucratividadeDosPedidos rel;
    rel.SetTitulo(QStringLiteral("LUCRATIVIDADE DOS PEDIDOS"));
    rel.DataIni = VarToDateTime(Periodo->GetDataInicial());
    rel.DataFin = VarToDateTime(Periodo->GetDataFinal());
    rel.Filtros = LerFiltrosPedidos(Parametros);
    ExibirRelatorio(rel);
}
