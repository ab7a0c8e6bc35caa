/*
 * Shows a read-only summary of one order or service order: header, lines, vehicle, packing list,
 * fiscal document, stock reservations, history and delivery. Each part is a TSecao, a chain from
 * query to data source to which the boxes and grids are bound before any data exists. Exibir
 * creates the form, has Carregar fill every section by the order's id, and only then shows it;
 * ExibirPorNumero first turns a number and type into that id. The header must load first, because
 * it proves that the order exists and the colouring done with the lines reads its invoiced flags.
 */
#include "fmDlgInfoPedidoOS.h"

#include <dmPedidos.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgInfoPedidoOS_impl {

// The status texts of the header and of the history, from the order's own
// abbreviated descriptions; 'N/A' for any other letter.
QString CaseStatus(const QString& Coluna) {
    // For the column p.status the result starts " case p.status when 'C' then ..." and ends by
    // naming the column descr_status, the field the boxes are bound to. The descriptions go
    // between single quotes as they are, so they must not contain an apostrophe.
    QString sql = QStringLiteral(" case ") + Coluna;
    for (const char* letra : {"C", "A", "S", "O", "F", "R", "I", "P", "E", "T", "N", "L", "H", "X", "B", "U"})
        sql += QStringLiteral(" when '%1' then '%2'")
                   .arg(QLatin1String(letra), TBasePedidos::DescricaoStatusAbreviada(QLatin1String(letra)));
    return sql + QStringLiteral(" else 'N/A' end descr_status");
}

// The lines of a document (the packing list or a fiscal document), the
// first of the documents found, each with the product of the document's
// company (every company codes its own). UTF-8 text: its kinds are accented.
const char* const SqlItensDocumento =
    "select\n"
    " i.item_id,\n"
    " case when p.tipoproduto in ('2','3') then 'Serviço' else 'Mercadoria' end tipoproduto,\n"
    " case when i.astatus = 'E' then 'Emitido' else 'Cancelado' end descr_status, i.astatus status, \n"
    " i.acodproduto, p.areferencia, p.acodbarras, i.descr_servico,\n"
    " i.nqtde, i.nvalordesc, i.npreco, ((i.nqtde * i.npreco) - i.nvalordesc) as subtotal,\n"
    " i.mecanico_id, m.anome nome_mecanico\n"
    "from\n"
    " notas n\n"
    " inner join notas_items i on (n.id = i.nota_id)\n"
    " inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\n"
    " left join mecanicos m on (i.mecanico_id = m.acodmecanico)\n"
    "where\n"
    " n.id = :nota_id\n"
    "order by i.item_id";

// Shared by the lines grid and by the counts under it, so both cover the same set of lines. It
// stops after the where clause, which lets the grid's query append its own order by. The mechanic
// is a left join because a line may have none.
const char* const FromItens =
    "from\n"
    " pedidos pd\n"
    " inner join itemspedido i on (pd.id = i.pedido_id)\n"
    " inner join produtos p on (i.produto_id = p.acodproduto and p.acodempresa = pd.acodempresa)\n"
    " left join mecanicos m on (i.mecanico_id = m.acodmecanico)\n"
    "where\n"
    " pd.id = :pedido_id\n";

// $00BBGGRR colours of the old form.
QColor Cor(unsigned Delphi) { return QColor(Delphi & 0xFF, (Delphi >> 8) & 0xFF, (Delphi >> 16) & 0xFF); }

// Base is the palette role that fills an edit box's background. The parameter Cor hides the
// function of the same name inside this body.
void Colorir(QWidget* W, const QColor& Cor) {
    QPalette p = W->palette();
    p.setColor(QPalette::Base, Cor);
    W->setPalette(p);
}

// Does nothing when the dataset lacks the field, so it has to be called after the dataset is open
// and its fields exist; a misspelled name goes unnoticed.
void FormatoCampo(TDataSet& D, const char* Campo, const char* Formato) {
    if (TField* f = D.FindField(QLatin1String(Campo))) f->SetDisplayFormat(QLatin1String(Formato));
}

}  // namespace fmDlgInfoPedidoOS_impl

using namespace fmDlgInfoPedidoOS_impl;

// Wires the chain in order: the query feeds the provider, the provider feeds the client dataset,
// and the data source exposes that to the controls. Without a Connection the chain is still built,
// but the query has no database, so the form can be created though not loaded.
TfrmDlgInfoPedidoOS::TSecao::TSecao(QObject* Owner) : qry(Owner), dsp(qry, Owner), cds(Owner), ds(Owner) {
    if (Connection) {
        qry.SetDatabase(&Connection->Database1);
        qry.SetTransaction(&Connection->IBTransaction1);
    }
    cds.SetProvider(&dsp);
    ds.SetDataSet(&cds);
}

// The query's SQL must already be set, since the parameter is looked up by name in it. Both
// datasets are closed first so that the new value takes effect and the client dataset fetches
// afresh instead of keeping the previous rows.
void TfrmDlgInfoPedidoOS::TSecao::Abrir(const QString& Parametro, const QVariant& Valor) {
    cds.Close();
    qry.Close();
    qry.ParamByName(Parametro).SetValue(Valor);
    cds.Open();
}

TfrmDlgInfoPedidoOS::TfrmDlgInfoPedidoOS(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

TfrmDlgInfoPedidoOS::~TfrmDlgInfoPedidoOS() = default;

// The object name matters: FormCreate finds the page it opens on by searching for it.
QWidget* TfrmDlgInfoPedidoOS::NovaAba(const QString& Titulo, const QString& Nome) {
    auto* aba = new QWidget(pgcInfo);
    aba->setObjectName(Nome);
    pgcInfo->addTab(aba, Titulo);
    return aba;
}

// The box is bound by field name while the section is still closed; it gets its value when the
// section opens. Campo therefore has to match a column or alias in that section's SQL.
TDBEdit* TfrmDlgInfoPedidoOS::Campo(QWidget* Pai, const char* Nome, TSecao& Secao, const char* Campo) {
    auto* e = new TDBEdit(Pai, QString::fromLatin1(Nome));
    e->SetReadOnly(true);
    e->SetDataSource(&Secao.ds);
    e->SetDataField(QString::fromLatin1(Campo));
    return e;
}

// The handler captures the grid pointer, so each grid sorts itself when one of its column titles
// is clicked.
TDBGrid* TfrmDlgInfoPedidoOS::Grade(QWidget* Pai, const char* Nome, TSecao& Secao) {
    auto* g = new TDBGrid(Pai);
    g->setObjectName(QString::fromLatin1(Nome));
    g->SetReadOnly(true);
    g->SetDataSource(&Secao.ds);
    g->OnTitleClick = [this, g](TColumn& Column) { Guard([&] { OrdenarPorColuna(*g, Column); }); };
    return g;
}

void TfrmDlgInfoPedidoOS::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgInfoPedidoOS"));
    SetCaption(QStringLiteral("Informações gerais sobre o pedido/ordem de serviço"));
    SetClientSize(900, 620);
    // Nothing here can be edited, so there is nothing to cancel and only Ok stays visible.
    btnCancela->hide();
    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(8, 8, 8, 4);

    // Header.
    auto* cabecalho = new QGridLayout;
    const struct {
        const char* Rotulo;
        const char* Nome;
        const char* Campo;
    } campos[] = {{"Número", "edtNumero", "numero"},
                  {"Tipo", "edtTipo", "tipo"},
                  {"Status", "edtStatus", "descr_status"},
                  {"Emissão", "edtEmissao", "dataemissao"},
                  {"Valor", "edtValor", "valorpedido"},
                  {"Forma Pgto", "edtFormaPgto", "formapgto"},
                  {"Cliente", "edtCodCliente", "cliente_id"},
                  {"Nome", "edtNomeCliente", "nomecliente"},
                  {"Tipo de Entrega", "edtTipoEntrega", "descr_tipo_entrega"}};
    int i = 0;
    for (const auto& c : campos) {
        // Five fields to a line, each line taking two grid rows: captions above, boxes below. For
        // i = 6, "Cliente", i / 5 is 1 and i % 5 is 1, so the caption goes to row 2, column 1 and
        // the box to row 3, column 1.
        cabecalho->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), Corpo()), (i / 5) * 2, i % 5);
        cabecalho->addWidget(Campo(Corpo(), c.Nome, secPedido, c.Campo), (i / 5) * 2 + 1, i % 5);
        ++i;
    }
    // These two are made outside the table because CarregarItens needs their pointers to colour
    // them. The two "Tem" boxes are plain edits with no data binding; their text comes from the
    // line counts.
    edtFatServicos = Campo(Corpo(), "edtFatServicos", secPedido, "descr_lfat_servicos");
    edtFatProdutos = Campo(Corpo(), "edtFatProdutos", secPedido, "descr_lfat");
    edtTemServicos = new TztEdit(Corpo(), QStringLiteral("edtTemServicos"));
    edtTemProdutos = new TztEdit(Corpo(), QStringLiteral("edtTemProdutos"));
    const std::pair<const char*, QWidget*> marcas[] = {{"Fat. Seviços", edtFatServicos},
                                                       {"Fat. Produtos", edtFatProdutos},
                                                       {"Tem Serviços", edtTemServicos},
                                                       {"Tem Produtos", edtTemProdutos}};
    // The nine header fields fill rows 0 to 3, so the four flags go to rows 4 and 5. A tenth field
    // still fits, but an eleventh would start a new line on top of these rows.
    int coluna = 0;
    for (const auto& [rotulo, w] : marcas) {
        cabecalho->addWidget(new QLabel(QString::fromUtf8(rotulo), Corpo()), 4, coluna);
        cabecalho->addWidget(w, 5, coluna++);
    }
    vertical->addLayout(cabecalho);

    pgcInfo = new QTabWidget(Corpo());
    pgcInfo->setObjectName(QStringLiteral("pgcInfo"));
    vertical->addWidget(pgcInfo, 1);

    QWidget* aba = NovaAba(QStringLiteral("Faturamento (Rom)"), QStringLiteral("tsRomaneio"));
    auto* f = new QGridLayout(aba);
    const char* romaneio[][2] = {{"edtRomDocumento", "documento"}, {"edtRomEspecie", "especie"},
                                 {"edtRomStatus", "descr_status"}, {"edtRomModelo", "descr_modelo"},
                                 {"edtRomData", "dvenda"},         {"edtRomValor", "valor_contabil"},
                                 {"edtRomCliente", "acodcliente"}, {"edtRomNome", "anomecliente"}};
    i = 0;
    // All eight boxes share row 0. The counter ends at 8 and is then used as the column span of
    // the grid below, so adding a box widens the grid with it.
    for (const auto& r : romaneio) f->addWidget(Campo(aba, r[0], secRomaneio, r[1]), 0, i++);
    grdRomaneioItens = Grade(aba, "grdRomaneioItens", secRomaneioItens);
    f->addWidget(grdRomaneioItens, 1, 0, 1, i);

    aba = NovaAba(QStringLiteral("Veículo"), QStringLiteral("tsVeiculo"));
    auto* fv = new QFormLayout(aba);
    const char* veiculo[][3] = {{"Placa", "edtPlaca", "placa"},
                                {"Tipo", "edtTipoVeiculo", "tipo_veiculo"},
                                {"Modelo", "edtModelo", "modelo"},
                                {"Ano", "edtAno", "ano"},
                                {"Chassi", "edtChassi", "num_chassi"},
                                {"Combustível", "edtCombustivel", "descr_tipo_combustivel"},
                                {"Descrição", "edtDescrVeiculo", "descr_veiculo"},
                                {"Cor", "edtCor", "cor"},
                                {"Observações", "edtObsVeiculo", "observacoes"}};
    for (const auto& v : veiculo) fv->addRow(QString::fromUtf8(v[0]), Campo(aba, v[1], secVeiculo, v[2]));

    aba = NovaAba(QStringLiteral("Reservas de estoque"), QStringLiteral("tsReservas"));
    grdReservas = Grade(aba, "grdReservas", secReservas);
    (new QVBoxLayout(aba))->addWidget(grdReservas);

    aba = NovaAba(QStringLiteral("Faturamento (DF)"), QStringLiteral("tsDocumento"));
    f = new QGridLayout(aba);
    const char* documento[][2] = {
        {"edtDocNumero", "documento"},  {"edtDocModelo", "descr_modelo"},  {"edtDocCliente", "acodcliente"},
        {"edtDocNome", "anomecliente"}, {"edtDocEspecie", "especie"},      {"edtDocStatus", "descr_status"},
        {"edtDocData", "dvenda"},       {"edtDocValor", "valor_contabil"}, {"edtDocChave", "chave_acesso"}};
    i = 0;
    // Nine boxes, five to a row, take rows 0 and 1: the last one, i = 8, lands in row 1, column 3.
    // The lines grid sits in row 2, so more than ten boxes would run into it.
    for (const auto& d : documento) f->addWidget(Campo(aba, d[0], secDocumento, d[1]), i / 5, i % 5), ++i;
    grdDocumentoItens = Grade(aba, "grdDocumentoItens", secDocumentoItens);
    f->addWidget(grdDocumentoItens, 2, 0, 1, 5);

    aba = NovaAba(QStringLiteral("Itens"), QStringLiteral("tsItens"));
    f = new QGridLayout(aba);
    grdItens = Grade(aba, "grdItens", secItens);
    f->addWidget(grdItens, 0, 0, 1, 6);
    edtServicos = new TztEdit(aba, QStringLiteral("edtServicos"));
    edtProdutos = new TztEdit(aba, QStringLiteral("edtProdutos"));
    edtTotal = new TztEdit(aba, QStringLiteral("edtTotal"));
    // Each total uses two columns, one for the caption and one for the box. Three pairs make six,
    // which is the span given to the lines grid above.
    coluna = 0;
    for (auto [rotulo, e] :
         {std::pair{"Serviços", edtServicos}, std::pair{"Produtos", edtProdutos}, std::pair{"Total", edtTotal}}) {
        f->addWidget(new QLabel(QString::fromUtf8(rotulo), aba), 1, coluna++);
        f->addWidget(e, 1, coluna++);
    }
    for (TztEdit* e : {edtServicos, edtProdutos, edtTotal, edtTemServicos, edtTemProdutos}) e->SetReadOnly(true);

    aba = NovaAba(QStringLiteral("Histórico"), QStringLiteral("tsHistorico"));
    auto* h = new QVBoxLayout(aba);
    grdHistorico = Grade(aba, "grdHistorico", secHistorico);
    memHistorico = new QPlainTextEdit(aba);
    memHistorico->setObjectName(QStringLiteral("memHistorico"));
    memHistorico->setReadOnly(true);
    memHistorico->setMaximumHeight(80);
    h->addWidget(grdHistorico, 1);
    h->addWidget(memHistorico);
    // Keeps the memo on the remarks of the current history row. The event may come while the
    // dataset is closed or empty, so both cases are checked and clear the memo instead of reading
    // a field with no record behind it.
    secHistorico.ds.OnDataChange = [this](QObject*, TField*) {
        TField* obs = secHistorico.cds.Active() ? secHistorico.cds.FindField(QStringLiteral("observacoes")) : nullptr;
        memHistorico->setPlainText(obs && !secHistorico.cds.IsEmpty() ? obs->AsString() : QString());
    };

    aba = NovaAba(QStringLiteral("Entrega"), QStringLiteral("tsEntrega"));
    auto* fe = new QFormLayout(aba);
    const char* entrega[][3] = {{"Número", "edtEntNumero", "numero"},
                                {"Criação", "edtEntCriacao", "dh_criacao"},
                                {"Saída", "edtEntSaida", "dh_saida"},
                                {"Conclusão", "edtEntConclusao", "dh_conclusao"},
                                {"Estação", "edtEntEstacao", "cod_estacao"},
                                {"Nome Estação", "edtEntNomeEstacao", "nome_estacao"},
                                {"Status", "edtEntStatus", "descr_status"},
                                {"Vr. Troco", "edtEntTroco", "vr_troco"},
                                {"Vr. à Receber", "edtEntReceber", "vr_a_receber"},
                                {"Entregador", "edtEntEntregador", "cod_entregador"},
                                {"Nome Entregador", "edtEntNomeEntregador", "nome_entregador"},
                                {"Tempo Decorrido", "edtEntTempo", "tempo_decorrido"},
                                {"Observações", "edtEntObs", "observacoes"}};
    for (const auto& e : entrega) fe->addRow(QString::fromUtf8(e[0]), Campo(aba, e[1], secEntrega, e[2]));
    lblOrvanti = new QLabel(QStringLiteral("Informações Orvanti"), aba);
    lblOrvanti->setObjectName(QStringLiteral("lblOrvanti"));
    fe->addRow(lblOrvanti);
    // The names of this box and the next are looked up again in FormCreate, which shows or hides
    // them; rename them in both places.
    fe->addRow(QStringLiteral("Transação"), Campo(aba, "edtOrvantiTransacao", secEntrega, "orvanti_transacao_id"));
    fe->addRow(QStringLiteral("Transação Canc."),
               Campo(aba, "edtOrvantiCancelamento", secEntrega, "orvanti_transacao_canc_id"));

    // The three line grids: cancelled lines on light red.
    for (auto [grade, secao] : {std::pair{grdItens, &secItens}, std::pair{grdRomaneioItens, &secRomaneioItens},
                                std::pair{grdDocumentoItens, &secDocumentoItens}}) {
        // The colour depends on the raw status letter, not on descr_status, so each of the three
        // line queries has to keep returning a column called status. A dataset without that field
        // simply gives white cells.
        grade->OnGetCellStyle = [secao = secao](int, TColumn&, TCellStyle& Estilo) {  // clang 14 captures no binding
            TField* s = secao->cds.FindField(QStringLiteral("status"));
            Estilo.Background = s && s->AsString() == u'C' ? Cor(0x00AEAEFF) : QColor(Qt::white);
        };
    }
}

void TfrmDlgInfoPedidoOS::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    // CarregarItens counts the lines with this query, so FormCreate must have run before Carregar
    // is called.
    FConsulta = ConsultaFactory->NovaConsulta();
    // The lines page opens first although it is the fifth one added.
    pgcInfo->setCurrentWidget(pgcInfo->findChild<QWidget*>(QStringLiteral("tsItens")));
    // A missing Config counts as no integration, so the extra boxes and their heading stay hidden.
    const bool orvanti = Config && Config->GetTemIntegracaoOrvanti();
    for (const char* nome : {"edtOrvantiTransacao", "edtOrvantiCancelamento"})
        if (auto* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(orvanti);
    lblOrvanti->setVisible(orvanti);
}

void TfrmDlgInfoPedidoOS::Exibir(int PedidoId) {
    // Loading comes before showing: if Carregar throws, as it does for an unknown id, the window
    // never appears.
    TFormPtr<TfrmDlgInfoPedidoOS> f(TForm::Create<TfrmDlgInfoPedidoOS>());
    f->Carregar(PedidoId);
    f->ShowModal();
}

void TfrmDlgInfoPedidoOS::ExibirPorNumero(int Numero, const QString& Tipo) {
    // Number and type are only unique within a company, while the rest of the form works with the
    // order's id, so the id is resolved here first.
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // Each company numbers its own orders: the number is the current company's.
    q->GetSQL().SetText(
        QStringLiteral("select id from pedidos where numero = :numero and tipo = :tipo and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("numero")).SetValue(Numero);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    q->Open();
    // The message pads the number with zeros to eleven digits, so 123 is reported as 00000000123.
    if (q->IsEmpty())
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Registro não localizado: Tipo: %s, Número: %.11d"), {Tipo, Numero}));
    Exibir(q->FieldByName(QStringLiteral("id")).AsInteger());
}

// CarregarPedido has to stay first: it throws when the order is not found, which spares the other
// queries, and CarregarItens reads the invoiced flags from its dataset. The other sections depend
// only on FPedidoId.
void TfrmDlgInfoPedidoOS::Carregar(int PedidoId) {
    FPedidoId = PedidoId;
    CarregarPedido();
    CarregarItens();
    CarregarVeiculo();
    CarregarRomaneio();
    CarregarDocumentosFiscais();
    CarregarReservas();
    CarregarHistorico();
    CarregarEntrega();
    // The display formats are set once the fields exist: the boxes read
    // their values again.
    for (TClientDataSet* cds : {&secPedido.cds, &secRomaneio.cds, &secDocumento.cds, &secEntrega.cds})
        if (cds->Active()) cds->Refresh();
    // Gives every column of the grid datasets two indexes, one ascending under its lower-case name
    // and one descending with "desc" added; a column qtde gets qtde and qtdedesc. The fields are
    // read from the open dataset, so closed ones are skipped and this must come after loading.
    for (TClientDataSet* cds :
         {&secItens.cds, &secReservas.cds, &secHistorico.cds, &secRomaneioItens.cds, &secDocumentoItens.cds}) {
        if (!cds->Active()) continue;
        for (int c = 0; c < cds->FieldCount(); ++c) {
            const QString nome = cds->Fields()[c].FieldName().toLower();
            cds->AddIndex(nome, nome);
            cds->AddIndex(nome + QStringLiteral("desc"), nome, ixDescending);
        }
    }
}

void TfrmDlgInfoPedidoOS::CarregarPedido() {
    // The join to formas_pgto is an inner one, so the order is found only if its payment method
    // exists in that table. The box shows code and description together, as in "1. " followed by
    // the description. A type letter outside the list gives null, hence an empty box.
    TIBQuery& q = secPedido.qry;
    q.SQL().SetText(
        QStringLiteral("select\n"
                       " case p.tipo when 'P' then 'Pré-Venda' when 'V' then 'DAV' when 'T' then 'DAT' "
                       "when 'C' then 'Compra' when 'S' then 'OS (Pedido)' when 'O' then 'Orça. (Pedido)' "
                       "when 'R' then 'OS (Service)' when 'X' then 'Orça. (Service)' end tipo,\n") +
        CaseStatus(QStringLiteral("p.status")) +
        QStringLiteral(",\n p.cliente_id, p.nomecliente, p.numero, p.dataemissao, p.valorpedido,\n"
                       " p.lfaturado, case when p.lfaturado = 'T' then 'Sim' else 'Não' end descr_lfat,\n"
                       " p.lfaturado_servicos, case when p.lfaturado_servicos = 'T' then 'Sim' else 'Não' end "
                       "descr_lfat_servicos,\n"
                       " p.formapgto||'. '||fp.descricao as formapgto,\n"
                       " case p.tipo_entrega when 'B' then 'Balcão (Entrega imediata)' when 'R' then 'Retirada "
                       "Posterior' when 'T' then 'Transportadora' when 'E' then 'Entrega Própria' end "
                       "descr_tipo_entrega\n"
                       "from\n"
                       " pedidos p\n"
                       " inner join formas_pgto fp on (p.formapgto = fp.codigo)\n"
                       "where\n"
                       " p.id = :pedido_id"));
    secPedido.Abrir(QStringLiteral("pedido_id"), FPedidoId);
    // This is the only section where no rows is an error; the others just stay empty.
    if (secPedido.cds.IsEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Ocorreu um erro ao tentar localizar os dados. Pedido/OS não localizado"));
    // The formats change only what is displayed: 123 shows as 00000000123, and amounts get
    // thousands separators and two decimals.
    FormatoCampo(secPedido.cds, "numero", "00000000000");
    FormatoCampo(secPedido.cds, "dataemissao", "dd/mm/yyyy hh:nn:ss");
    FormatoCampo(secPedido.cds, "valorpedido", ",0.00");
}

void TfrmDlgInfoPedidoOS::CarregarItens() {
    // Product types 2 and 3 are services and the rest count as goods, a rule repeated in the count
    // query below and in SqlItensDocumento; change them together. The discount applies to the
    // whole line, not to each unit: 2 units at 10.00 with 1.50 off give a subtotal of 18.50.
    secItens.qry.SQL().SetText(
        QStringLiteral("select i.item_id,  \n"
                       " case when p.tipoproduto in ('2','3') then 'Serviço' else 'Mercadoria' end tipoproduto,\n"
                       " case when i.status = 'E' then 'Emitido' else 'Cancelado' end descr_status, \n"
                       " i.produto_id acodproduto, i.status, p.areferencia, p.acodbarras, i.descr_servico,\n"
                       " i.qtde, i.vr_desconto, i.valorunit, ((i.qtde * i.valorunit) - i.vr_desconto) as subtotal, \n"
                       " i.mecanico_id, m.anome nome_mecanico, case when i.servico_terc = 'T' then 'Sim' else 'Não' "
                       "end e_terceiro\n") +
        QLatin1String(FromItens) + QStringLiteral("order by i.item_id"));
    secItens.Abrir(QStringLiteral("pedido_id"), FPedidoId);
    for (const char* c : {"valorunit", "vr_desconto", "subtotal"}) FormatoCampo(secItens.cds, c, ",0.00");
    for (const char* c : {"item_id", "mecanico_id"}) FormatoCampo(secItens.cds, c, "0000");

    FConsulta->Close();
    // A case without else yields null, which count skips, so each count covers just its own kind.
    // There is no filter on status, so cancelled lines are counted too.
    FConsulta->GetSQL().SetText(
        QStringLiteral("select\n"
                       " count(case when p.tipoproduto in ('2','3') then 1 end) qtde_servicos,\n"
                       " count(case when not p.tipoproduto in ('2','3') then 1 end) qtde_produtos\n") +
        QLatin1String(FromItens));
    FConsulta->ParamByName(QStringLiteral("pedido_id")).SetValue(FPedidoId);
    FConsulta->Open();
    const int servicos = FConsulta->FieldByName(QStringLiteral("qtde_servicos")).AsInteger();
    const int produtos = FConsulta->FieldByName(QStringLiteral("qtde_produtos")).AsInteger();
    // With 3 service lines and no goods, for example, the boxes read 3, 0 and 3, and the flags
    // "Sim" for services and "Não" for products. These are numbers of lines, not quantities or
    // amounts.
    edtServicos->SetText(QString::number(servicos));
    edtProdutos->SetText(QString::number(produtos));
    edtTotal->SetText(QString::number(servicos + produtos));
    edtTemServicos->SetText(servicos > 0 ? QStringLiteral("Sim") : QStringLiteral("Não"));
    edtTemProdutos->SetText(produtos > 0 ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // Grey means the order has no lines of that kind, light red that it has some not yet invoiced,
    // light blue that they are invoiced. The quantity is tested first, so with no lines the
    // invoiced flag has no effect.
    auto cor = [](int Quantidade, bool Faturado) {
        return Quantidade == 0 ? Cor(0x00EBEBEB) : !Faturado ? Cor(0x008080FF) : Cor(0x00DEB987);
    };
    // Reads the raw 'T' flags from the header section, which must already be open, rather than the
    // "Sim" and "Não" texts shown in the boxes.
    TDataSet& pedido = secPedido.cds;
    Colorir(edtFatProdutos, cor(produtos, pedido.FieldByName(QStringLiteral("lfaturado")).AsString() == u'T'));
    Colorir(edtFatServicos, cor(servicos, pedido.FieldByName(QStringLiteral("lfaturado_servicos")).AsString() == u'T'));
}

void TfrmDlgInfoPedidoOS::CarregarVeiculo() {
    // The vehicle is reached through the order's plate. With left joins an order that has no
    // registered vehicle still returns one row, its vehicle columns null. A fuel code outside the
    // list, null included, reads "Outro".
    secVeiculo.qry.SQL().SetText(
        QStringLiteral("select\n"
                       " v.*, vt.adescricao tipo_veiculo, \n"
                       " case v.tipo_combustivel when 'A' then 'Álcool' when 'G' then 'Gasolina' when 'D' then "
                       "'Diesel' when 'N' then 'GNV' when 'T' then 'TotalFlex' else 'Outro' end "
                       "descr_tipo_combustivel\n"
                       "from\n"
                       " pedidos p\n"
                       " left join veiculos v on (p.placa = v.placa)\n"
                       " left join veiculos_tipos vt on (v.tipo_id = vt.id)\n"
                       "where p.id = :pedido_id"));
    secVeiculo.Abrir(QStringLiteral("pedido_id"), FPedidoId);
}

void TfrmDlgInfoPedidoOS::CarregarRomaneio() {
    // Model '00' marks the packing list. CarregarDocumentosFiscais asks for every other model, so
    // the two pages never show the same document.
    secRomaneio.qry.SQL().SetText(QStringLiteral(
        "select\n"
        " n.id nota_id, n.tipo, n.especie, case when n.astatus = 'T' then 'Sim' else 'Não' end descr_status, \n"
        " 'Romaneio de Serviços' descr_modelo, n.documento, n.dvenda, n.acodcliente,\n"
        " n.anomecliente, n.valor_contabil\n"
        "from\n"
        " pedidos p\n"
        " inner join notas n on (p.id = n.pedido_id)\n"
        "where\n"
        " p.id = :pedido_id and n.modelo = '00'"));
    CarregarDocumento(secRomaneio, secRomaneioItens, "000");
}

void TfrmDlgInfoPedidoOS::CarregarDocumentosFiscais() {
    // Besides the packing list's columns this one returns chave_acesso, which only this page has a
    // box for. A model outside the list leaves descr_modelo null.
    secDocumento.qry.SQL().SetText(QStringLiteral(
        "select\n"
        " n.id nota_id, n.tipo, n.especie, case when n.astatus = 'T' then 'Sim' else 'Não' end descr_status, \n"
        " case n.modelo when '00' then 'Romaneio' when '01' then 'NF Modelo 1/1A' when '37' then 'Cupom Fiscal' "
        "when '59' then 'Cupom Fiscal Eletrônico CFe-MFe' when '55' then 'NF Eletrônica' when '65' then 'Nota "
        "Fiscal ao Consumidor Eletrônica' end descr_modelo,\n"
        " n.documento, n.dvenda, n.acodcliente,\n"
        " n.anomecliente, n.valor_contabil, n.chave_acesso\n"
        "from\n"
        " pedidos p\n"
        " inner join notas n on (p.id = n.pedido_id)\n"
        "where\n"
        " p.id = :pedido_id and n.modelo <> '00'"));
    CarregarDocumento(secDocumento, secDocumentoItens, "0000");
}

// A document of the order (its SQL already in Cabecalho) and the lines of
// the first one found.
void TfrmDlgInfoPedidoOS::CarregarDocumento(TSecao& Cabecalho, TSecao& Itens, const char* FormatoItem) {
    // After opening, the dataset stands on its first record, and that record's nota_id selects the
    // lines below. Both callers must set the header's SQL before coming here.
    Cabecalho.Abrir(QStringLiteral("pedido_id"), FPedidoId);
    FormatoCampo(Cabecalho.cds, "dvenda", "dd/mm/yyyy hh:nn:ss");
    FormatoCampo(Cabecalho.cds, "acodcliente", "000000");
    FormatoCampo(Cabecalho.cds, "valor_contabil", ",0.00");
    Itens.qry.SQL().SetText(QString::fromUtf8(SqlItensDocumento));
    // When there is no document, -1 is passed as an id meant to match none. The lines dataset
    // still opens, empty but with its fields, so the formats below and the indexes added in
    // Carregar find their columns.
    Itens.Abrir(QStringLiteral("nota_id"),
                Cabecalho.cds.IsEmpty() ? QVariant(-1) : Cabecalho.cds.FieldByName(QStringLiteral("nota_id")).Value());
    for (const char* c : {"npreco", "nvalordesc", "subtotal"}) FormatoCampo(Itens.cds, c, ",0.00");
    for (const char* c : {"item_id", "mecanico_id"}) FormatoCampo(Itens.cds, c, FormatoItem);
}

void TfrmDlgInfoPedidoOS::CarregarReservas() {
    // Reservations are added up per product: two of 2 and 3 units for the same product show as one
    // row with 5. The group by refers to columns by position, so adding or moving a column in the
    // select means renumbering it.
    secReservas.qry.SQL().SetText(
        QStringLiteral("select\n"
                       " p.acodproduto, p.acodbarras, p.areferencia, p.adescricao, p.aunidade,\n"
                       " sum(r.quant) quant\n"
                       "from estoq_reserv r\n"
                       "  inner join produtos p on (r.acodproduto = p.acodproduto and p.acodempresa = "
                       "r.acodempresa)\n"
                       "  inner join pedidos pe on (r.pedido_id = pe.id)\n"
                       "where pe.id = :pedido_id\n"
                       "group by 1, 2, 3, 4, 5\n"
                       "order by 5 desc"));
    secReservas.Abrir(QStringLiteral("pedido_id"), FPedidoId);
    // Captions are set on the fields rather than on the grid, which is only possible once the
    // dataset is open.
    const char* rotulos[][2] = {{"acodproduto", "Código"},     {"acodbarras", "Cód. Barras"},
                                {"areferencia", "Referência"}, {"adescricao", "Descrição"},
                                {"aunidade", "UND"},           {"quant", "Qtde"}};
    for (const auto& r : rotulos)
        if (TField* f = secReservas.cds.FindField(QLatin1String(r[0]))) f->SetDisplayLabel(QString::fromUtf8(r[1]));
}

void TfrmDlgInfoPedidoOS::CarregarHistorico() {
    // The p.* has to stay, or be replaced by a list that includes observacoes, data_hora and
    // usuario_id: the memo under the grid reads the first, and the other two get display formats
    // below. The left join keeps entries whose user is no longer found.
    secHistorico.qry.SQL().SetText(QStringLiteral("select\n"
                                                  " p.*, p.usuario_id cod_usuario, u.anomeusuario nome_usuario, \n") +
                                   CaseStatus(QStringLiteral("p.status")) +
                                   QStringLiteral("\nfrom\n"
                                                  " pedidos_hist p\n"
                                                  " left join usuarios u on (p.usuario_id = u.acodusuario)\n"
                                                  "where p.pedido_id = :pedido_id\n"
                                                  "order by p.row_id"));
    secHistorico.Abrir(QStringLiteral("pedido_id"), FPedidoId);
    FormatoCampo(secHistorico.cds, "data_hora", "dd/mm/yyyy hh:nn:ss");
    FormatoCampo(secHistorico.cds, "usuario_id", "000");
}

void TfrmDlgInfoPedidoOS::CarregarEntrega() {
    // The elapsed time is built from the seconds between departure and completion. For 3725
    // seconds, 3725 / 3600 gives 01, 62 minutes modulo 60 gives 02 and 3725 modulo 60 gives 05, so
    // it reads 01:02:05. While either time is null the whole expression is null and the box stays
    // empty.
    secEntrega.qry.SQL().SetText(QStringLiteral(
        "select\n"
        "  e.id, e.numero, e.caixa_id cod_estacao, est.nome_desc nome_estacao,\n"
        "  e.entregador_id cod_entregador, ent.anome nome_entregador,\n"
        "  case e.status when 'A' then 'Aberta' when 'C' then 'Cancelada' when 'D' then 'Ag. Devolução' "
        "when 'F' then 'Finalizada' when 'E' then 'Em andamento' end descr_status,\n"
        "  e.observacoes, e.vr_troco, e.vr_a_receber, e.comprovante, e.orvanti_transacao_id,\n"
        "  e.orvanti_transacao_canc_id, e.pedido_id,\n"
        "  e.dh_criacao, e.dh_saida, e.dh_conclusao,\n"
        "  datediff(minute from e.dh_saida to e.dh_conclusao) minutos,\n"
        "  LPAD(FLOOR(datediff(second from e.dh_saida to e.dh_conclusao) / 3600), 2, '0') || ':' ||\n"
        "  LPAD(MOD(FLOOR(datediff(second from e.dh_saida to e.dh_conclusao) / 60), 60), 2, '0') || ':' ||\n"
        "  LPAD(MOD(datediff(second from e.dh_saida to e.dh_conclusao), 60), 2, '0') AS tempo_decorrido\n"
        "from\n"
        " entregas e\n"
        " left join estacoes est on (e.caixa_id = est.id)\n"
        " left join entregadores ent on (e.entregador_id = ent.acodentregador)\n"
        "where e.pedido_id = :pedido_id"));
    secEntrega.Abrir(QStringLiteral("pedido_id"), FPedidoId);
    // An order without a delivery leaves the section empty, yet its fields exist, so these calls
    // still apply.
    for (const char* c : {"vr_troco", "vr_a_receber"}) FormatoCampo(secEntrega.cds, c, ",0.00");
    for (const char* c : {"dh_criacao", "dh_saida", "dh_conclusao"})
        FormatoCampo(secEntrega.cds, c, "dd/mm/yyyy hh:nn:ss");
    FormatoCampo(secEntrega.cds, "numero", "000000000");
    FormatoCampo(secEntrega.cds, "cod_entregador", "00000");
    FormatoCampo(secEntrega.cds, "cod_estacao", "000");
}

// Reached from the title clicks wired in the method Grade, whose name the parameter hides here.
void TfrmDlgInfoPedidoOS::OrdenarPorColuna(TDBGrid& Grade, TColumn& Column) { OrdenarPelaColuna(Grade, Column); }
