/*
 * Lists stock reservations by workstation or by product code. Two chains of query, provider and
 * client data set feed the screen: one fills the station chooser, the other the reservation grid.
 * A search closes the grid's chain, writes its statement from a shared SELECT with the filter for
 * the chosen mode, sets the parameter and opens it again. The station search depends on the
 * current row of cdsEstacoes: the chooser's handler moves that row and the search reads its ID.
 * The constructor builds the controls that FormCreate then fills and shows or hides.
 */
#include "fmDlgListaReservas.h"

#include <uAberturasProdutos.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgListaReservas_impl {

// Filtro replaces %1 in the WHERE clause, so it must be a complete condition on the aliases used
// here (e for the reservation, p for the product, pe for the order). It may hold named parameters,
// which the caller sets. The left join keeps reservations without an order, with a null numero,
// while the inner join drops those without a matching product in the same company.
QString SqlReservas(const char* Filtro) {
    return QStringLiteral(
               "select pe.numero, p.acodproduto, p.adescricao, e.quant from estoq_reserv e   inner join produtos p on "
               "(e.acodproduto = p.acodproduto and e.acodempresa = p.acodempresa)   left join pedidos pe on (e.pedido_id = pe.id) where %1 order by "
               "pe.numero, p.adescricao")
        .arg(QLatin1String(Filtro));
}

}  // namespace fmDlgListaReservas_impl

using namespace fmDlgListaReservas_impl;

TfrmDlgListaReservas::TfrmDlgListaReservas(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), qryEstacoes(this), dspEstacoes(qryEstacoes, this), cdsEstacoes(this),
      qryReservas(this), dspReservas(qryReservas, this), cdsReservas(this), dsReservas(this),
      FProdutos(nullptr, false, 0) {
    // Both queries share the application's database and transaction. With no Connection they stay
    // unbound and the form is still built.
    if (Connection)
        for (TIBQuery* q : {&qryEstacoes, &qryReservas}) {
            q->SetDatabase(&Connection->Database1);
            q->SetTransaction(&Connection->IBTransaction1);
        }
    qryEstacoes.SQL().SetText(QStringLiteral(
        "select acodempresa, id, computer_name, nome_desc, setor_id \nfrom estacoes\norder by nome_desc"));
    cdsEstacoes.SetProvider(&dspEstacoes);
    // Until the first search the list asks for a product of the company with
    // parameters nobody set: it shows nothing.
    qryReservas.SQL().SetText(SqlReservas("e.acodempresa = :acodempresa and e.acodproduto = :acodproduto"));
    cdsReservas.SetProvider(&dspReservas);
    // Display formats belong to the fields, which are known once the set is open, so they are
    // applied after each opening.
    cdsReservas.AfterOpen = [this](TDataSet&) { FormatarCampos(); };
    dsReservas.SetDataSet(&cdsReservas);
    CriarComponentes();
}

TfrmDlgListaReservas::~TfrmDlgListaReservas() = default;

// The controls get their first values before any signal is connected, so filling cboTipo here runs
// no handler. FormCreate therefore has to call cboTipoChange itself.
void TfrmDlgListaReservas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgListaReservas"));
    SetCaption(QStringLiteral("Lista de Reservas por Estação"));
    SetClientSize(620, 460);
    SetKeyPreview(true);
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // PorEstacao tests for index 0, so "Por Estação" has to stay the first item.
    cboTipo->addItems({QStringLiteral("Por Estação"), QStringLiteral("Por Código")});
    lblEstacao = new QLabel(QStringLiteral("Estação:"), Corpo());
    cboEstacao = new QComboBox(Corpo());
    cboEstacao->setObjectName(QStringLiteral("cboEstacao"));
    // Sends the chooser's focus events to eventFilter, which switches the default button.
    cboEstacao->installEventFilter(this);
    lblCodigo = new QLabel(QStringLiteral("Código:"), Corpo());
    edtCodigo = new TztEdit(Corpo(), QStringLiteral("edtCodigo"));
    spdFind = new QToolButton(Corpo());
    spdFind->setObjectName(QStringLiteral("spdFind"));
    spdFind->setFocusPolicy(Qt::NoFocus);
    edtDescricao = new TztEdit(Corpo(), QStringLiteral("edtDescricao"));
    edtDescricao->SetReadOnly(true);
    edtDescricao->setFocusPolicy(Qt::NoFocus);
    btnPesquisar = new TztButton(Corpo(), QStringLiteral("btnPesquisar"));
    btnPesquisar->SetCaption(QStringLiteral("Pesquisar"));
    chkContarRegistros = new QCheckBox(QStringLiteral("Contar registros"), Corpo());
    chkContarRegistros->setObjectName(QStringLiteral("chkContarRegistros"));
    edtQuantidade = new TztEdit(Corpo(), QStringLiteral("edtQuantidade"));
    edtQuantidade->SetReadOnly(true);
    edtQuantidade->setFocusPolicy(Qt::NoFocus);
    edtQuantidade->setMaximumWidth(90);
    dbgReservas = new TDBGrid(Corpo(), QStringLiteral("dbgReservas"));
    dbgReservas->SetReadOnly(true);
    dbgReservas->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect);
    dbgReservas->SetDataSource(&dsReservas);
    // The titles hold accented letters and are read as UTF-8 below; the field names are plain
    // ASCII.
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"NUMERO", "Pedido", 70}, {"ACODPRODUTO", "Código", 100}, {"ADESCRICAO", "Descrição", 300},
                   {"QUANT", "Quant", 90}};
    for (const auto& c : colunas)
        dbgReservas->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Tipo:"), Corpo()), 0, 0);
    g->addWidget(cboTipo, 0, 1);
    g->addWidget(lblEstacao, 1, 0);
    g->addWidget(cboEstacao, 1, 1, 1, 3);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodigo);
    codigo->addWidget(spdFind);
    g->addWidget(lblCodigo, 2, 0);
    g->addLayout(codigo, 2, 1);
    g->addWidget(edtDescricao, 2, 2, 1, 2);
    g->setColumnStretch(2, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(btnPesquisar);
    rodape->addWidget(chkContarRegistros);
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Quantidade:"), Corpo()));
    rodape->addWidget(edtQuantidade);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);
    v->addLayout(g);
    v->addLayout(rodape);
    v->addWidget(dbgReservas, 1);

    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, &TfrmDlgListaReservas::cboTipoChange);
    Ligar(cboEstacao, &QComboBox::currentIndexChanged, this, &TfrmDlgListaReservas::cboEstacaoChange);
    Ligar(btnPesquisar, &QPushButton::clicked, this, &TfrmDlgListaReservas::btnPesquisarClick);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmDlgListaReservas::spdFindClick);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgListaReservas::edtCodigoExit);
}

void TfrmDlgListaReservas::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFind->setIcon(imagem);
    edtCodigo->SetText(QString());
    edtDescricao->SetText(QString());
    // With a digit count above 0 the code box takes the integer style and receives that count.
    // With 0, or without Config, it keeps the style it was built with.
    if (Config && Config->GetQtdeDigCodProduto() > 0) {
        edtCodigo->SetEditStyle(esInteger);
        edtCodigo->SetDecimalPlaces(Config->GetQtdeDigCodProduto());
    }
    cboTipoChange();
    cdsEstacoes.Open();
    {
        // The first item added would change the current index and run cboEstacaoChange, whose
        // Locate would move cdsEstacoes in the middle of this loop.
        QSignalBlocker bloqueio(cboEstacao);
        for (cdsEstacoes.First(); !cdsEstacoes.Eof(); cdsEstacoes.Next())
            cboEstacao->addItem(QStringLiteral("%1 (%2)").arg(
                                    cdsEstacoes.FieldByName(QStringLiteral("NOME_DESC")).AsString().trimmed(),
                                    cdsEstacoes.FieldByName(QStringLiteral("COMPUTER_NAME")).AsString().trimmed()),
                                cdsEstacoes.FieldByName(QStringLiteral("ID")).AsInteger());
        // The loop ends past the last row. Going back to the first one makes the data set agree
        // with index 0 of the chooser, so a search made without touching the chooser reads the
        // right ID. An empty table leaves index -1.
        cdsEstacoes.First();
        cboEstacao->setCurrentIndex(cdsEstacoes.IsEmpty() ? -1 : 0);
    }
    // The station list's first row is a change of its current row too.
    ReabrirReservas();
}

bool TfrmDlgListaReservas::PorEstacao() const { return cboTipo->currentIndex() == 0; }

void TfrmDlgListaReservas::cboTipoChange() {
    const bool estacao = PorEstacao();
    for (QWidget* w : std::initializer_list<QWidget*>{lblEstacao, cboEstacao}) w->setVisible(estacao);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCodigo, edtCodigo, spdFind, edtDescricao})
        w->setVisible(!estacao);
}

// Moves cdsEstacoes to the ID stored with the chosen item; with nothing selected the data is
// invalid and the row stays. The list reopens with the parameter of the last search, so the new
// station takes effect at the next click on Pesquisar.
void TfrmDlgListaReservas::cboEstacaoChange() {
    const QVariant id = cboEstacao->currentData();
    if (id.isValid()) cdsEstacoes.Locate(QStringLiteral("ID"), id);
    ReabrirReservas();
}

// The client data set holds its own copy of the rows, so both ends are closed to make the next
// opening read the database again.
void TfrmDlgListaReservas::ReabrirReservas() {
    cdsReservas.Close();
    qryReservas.Close();
    cdsReservas.Open();
}

// A column the result lacks is skipped. Order 123 shows as 000123, and a quantity of 2.5 gets no
// padding zeros.
void TfrmDlgListaReservas::FormatarCampos() {
    if (TField* f = cdsReservas.FindField(QStringLiteral("NUMERO"))) f->SetDisplayFormat(QStringLiteral("000000"));
    if (TField* f = cdsReservas.FindField(QStringLiteral("QUANT")))
        f->SetDisplayFormat(QStringLiteral("#########0.###"));
}

// The statement is replaced while both data sets are closed. The parameter is set after the text,
// because the parameter list is made from it.
void TfrmDlgListaReservas::btnPesquisarClick() {
    cdsReservas.Close();
    qryReservas.Close();
    if (PorEstacao()) {
        qryReservas.SQL().SetText(SqlReservas("e.sestacao = :estacao_id"));
        // An empty station table sends null, and a comparison with null matches no row, so the
        // list comes out empty.
        qryReservas.ParamByName(QStringLiteral("estacao_id")).SetValue(cdsEstacoes.IsEmpty() ? QVariant()
                                                                                              : cdsEstacoes.FieldByName(QStringLiteral("ID")).AsVariant());
    } else {
        qryReservas.SQL().SetText(SqlReservas("e.acodproduto = :acodproduto"));
        qryReservas.ParamByName(QStringLiteral("acodproduto")).SetAsString(edtCodigo->Text());
    }
    cdsReservas.Open();
    // Counting is optional: with the box unticked the quantity shown is not touched.
    if (chkContarRegistros->isChecked()) edtQuantidade->SetText(QString::number(cdsReservas.RecordCount()));
}

// Looks up the trimmed code when the user leaves the box. An unknown code puts a notice in the
// description but does not block the search, and an empty one clears the description without a
// lookup.
void TfrmDlgListaReservas::edtCodigoExit() {
    const QString codigo = edtCodigo->Text().trimmed();
    if (codigo.isEmpty()) {
        edtDescricao->SetText(QString());
        return;
    }
    edtDescricao->SetText(FProdutos.FindByKey(codigo) ? FProdutos.GetDescricao()
                                                      : QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
}

void TfrmDlgListaReservas::spdFindClick() {
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(10);
    // A null result brings no product, so the code and description stay as they were.
    if (!dados) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    edtDescricao->SetText(dados->GetString(QStringLiteral("descricao")));
}

void TfrmDlgListaReservas::FormKeyDown(Word& Key, TShiftState Shift) {
    // Plain F3 in the code box opens the product search. Setting Key to 0 marks the key as used,
    // and returning keeps it from the base form.
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtCodigo) {
        Key = 0;
        spdFindClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

// Inside the station chooser Enter searches.
bool TfrmDlgListaReservas::eventFilter(QObject* Alvo, QEvent* Evento) {
    // Pesquisar becomes the default button on entry and stops being it on exit. The event is not
    // consumed: it goes on to the base filter, so the chooser still gets its focus change.
    if (Alvo == cboEstacao && (Evento->type() == QEvent::FocusIn || Evento->type() == QEvent::FocusOut)) {
        const bool entrou = Evento->type() == QEvent::FocusIn;
        Guard([&] { btnPesquisar->SetDefault(entrou); });
    }
    return TfrmDlgOkCancelHelpApp::eventFilter(Alvo, Evento);
}

void TfrmDlgListaReservas::Exibir() {
    TFormPtr<TfrmDlgListaReservas> f(TForm::Create<TfrmDlgListaReservas>());
    f->ShowModal();
}
