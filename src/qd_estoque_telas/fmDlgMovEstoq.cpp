/*
 * Three modal posting dialogs share one base form here: a stock count, an adjustment by count or
 * by difference, and a transfer between sectors. Leaving the code field positions the shared
 * product record from Produtos(), and the figures on screen are read from that record. Lancar then
 * checks the input, posts through NaSessao with the session and product handed to its callback,
 * and resets the fields for the next item. The adjustment also depends on FTotal, so
 * AtualizarTotal has to run before a count can be turned into a difference.
 */
#include "fmDlgMovEstoq.h"

#include "uCamposEstoque.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmInventario.h>
#include <dmUsuarios.h>
#include <uAberturasProdutos.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace fmDlgMovEstoq_impl {

// Shows at most three decimals and drops trailing zeros: 2.500 shows one decimal, 2.0004 shows as
// 2, and zero still shows as 0 because of the fixed digit before the point.
QString Quantidade(double Valor) { return FormatFloat(QStringLiteral("###,###,##0.###"), Valor); }

// With no user logged in this is false, so the date fields that depend on it stay disabled.
bool Supervisor() { return UsuarioLogado && UsuarioLogado->GetSupervisor(); }

// The personalised installation number 8 keeps the observation between postings.
bool ManterObservacao() { return Config && Config->GetCodCliente() == 8; }

}  // namespace fmDlgMovEstoq_impl

using namespace fmDlgMovEstoq_impl;
using uCamposEstoque::SoLeitura;
using uCamposEstoque::NovaData;

// ---- TfrmDlgLanBalanco ------------------------------------------------------------------------------------------

TfrmDlgLanBalanco::TfrmDlgLanBalanco(QWidget* Owner) : TfrmDlgBaseMovEstoq(Owner) {
    setObjectName(QStringLiteral("frmDlgLanBalanco"));
    SetCaption(QStringLiteral("Lançamento do Balanco"));
    // The base brings both pages; this dialog works only on the movement page, so the transfer tab
    // is hidden and the other is brought to the front.
    pgcMovimento->setTabVisible(pgcMovimento->indexOf(tsTransferencia), false);
    pgcMovimento->setCurrentWidget(tsMovimentacao);
}

// ShowModal blocks until the dialog is closed, and f holds the form for exactly that long.
void TfrmDlgLanBalanco::Exibir() {
    TFormPtr<TfrmDlgLanBalanco> f(TForm::Create<TfrmDlgLanBalanco>());
    f->ShowModal();
}

void TfrmDlgLanBalanco::FormCreate() {
    TfrmDlgBaseMovEstoq::FormCreate();
    // Runs after the base's FormCreate so that this list replaces whatever the base left in the
    // combo. Without packing slips the base's list stands.
    if (ComRomaneio())
        CarregarSetores(*cbxSetor, QStringLiteral("select * from setores_emp where id > 1000 order by id"));
    // The guard matters for an empty list, which has no item to select; Lancar copes with having
    // no sector.
    if (cbxSetor->count() > 0) cbxSetor->setCurrentIndex(0);
}

void TfrmDlgLanBalanco::FormShow() {
    TfrmDlgBaseMovEstoq::FormShow();
    // Set after the base's FormShow, so this focus wins over one set there.
    cbxSetor->setFocus();
}

// Records the quantity found on the shelf. No difference is worked out here, unlike in the
// adjustment dialog.
void TfrmDlgLanBalanco::Lancar() {
    const double quant = edtQuantidade->AsFloat();
    // Zero is a valid count, meaning nothing was found. The small tolerance lets rounding noise
    // such as -0.00005 through, while -0.001 is refused.
    if (quant < -0.0001) {
        MessageBox(QStringLiteral("Quantidade inválida"), Caption(), MB_OK | MB_ICONWARNING);
        edtQuantidade->setFocus();
        return;
    }
    const int setor = SetorEscolhido(*cbxSetor);
    NaSessao([&](IConnectionSession&, TProdutos& Produto) {
        // A negative sector means none is chosen, and it is passed on as a null variant rather
        // than as a number.
        Produto.SetSetor(setor < 0 ? QVariant() : QVariant(setor));
        Produto.SetQuantContada(Date(), quant);
    });
    // Reached only when the posting raised no exception, so after a failure the typed quantity is
    // still there to try again.
    edtCodigo->setFocus();
    edtQuantidade->SetAsFloat(0);
}

// ---- TfrmDlgMovEstoq --------------------------------------------------------------------------------------------

TfrmDlgMovEstoq::TfrmDlgMovEstoq(QWidget* Owner) : TfrmDlgBaseMovEstoq(Owner) {
    setObjectName(QStringLiteral("frmDlgMovEstoq"));
    tsTransferencia->setEnabled(false);
    // The transfer tab stays visible but cannot be selected, whereas the count dialog hides it.
    pgcMovimento->setTabEnabled(pgcMovimento->indexOf(tsTransferencia), false);
    pgcMovimento->setCurrentWidget(tsMovimentacao);

    edtObservacao = new TztEdit(tsMovimentacao, QStringLiteral("edtObservacao"));
    edtObservacao->setToolTip(QStringLiteral("Observações, Seu Nome, Data etc."));
    edtDataMov = NovaData(tsMovimentacao, "edtDataMov");
    edtEstoqTotal = SoLeitura(tsMovimentacao, "edtEstoqTotal");
    edtEstoqTotal->SetAlignment(taRightJustify);
    auto* ajuste = new QGroupBox(QStringLiteral("Ajustar estoque por..."), tsMovimentacao);
    rbQuantidadeContada = new QRadioButton(QStringLiteral("&Quantidade contada "), ajuste);
    rbQuantidadeContada->setObjectName(QStringLiteral("rbQuantidadeContada"));
    rbDiferenca = new QRadioButton(QStringLiteral("&Diferença"), ajuste);
    rbDiferenca->setObjectName(QStringLiteral("rbDiferenca"));
    // Counting is the default. It is checked before the toggled signal is connected below, which
    // is why the note about negative quantities is hidden by hand.
    rbQuantidadeContada->setChecked(true);
    auto* l = new QHBoxLayout(ajuste);
    l->addWidget(rbQuantidadeContada);
    l->addWidget(rbDiferenca);
    lblNotaSaida = new QLabel(QStringLiteral("*Para saída digite uma qtde negativa"), tsMovimentacao);
    lblNotaSaida->setObjectName(QStringLiteral("lblNotaSaida"));
    lblNotaSaida->setVisible(false);

    auto* lblObs = new QLabel(QStringLiteral("Observação:"), tsMovimentacao);
    lblObs->setBuddy(edtObservacao);
    // The fields added here take rows 3 to 6 of the base's grid. A row added to the base layout
    // must not collide with them.
    LayoutMovimentacao->addWidget(lblObs, 3, 0);
    LayoutMovimentacao->addWidget(edtObservacao, 3, 1, 1, 4);
    auto* lblData = new QLabel(QStringLiteral("Data Movimentação:"), tsMovimentacao);
    lblData->setBuddy(edtDataMov);
    LayoutMovimentacao->addWidget(lblData, 4, 0);
    LayoutMovimentacao->addWidget(edtDataMov, 4, 1);
    LayoutMovimentacao->addWidget(new QLabel(QStringLiteral("Estoq. Total"), tsMovimentacao), 4, 2);
    LayoutMovimentacao->addWidget(edtEstoqTotal, 4, 3);
    LayoutMovimentacao->addWidget(ajuste, 5, 0, 1, 5);
    LayoutMovimentacao->addWidget(lblNotaSaida, 6, 0, 1, 5);
    // The added fields are chained between the base's quantity and sector fields, so the keyboard
    // order runs quantity, observation, date, sector.
    setTabOrder(edtQuantidade, edtObservacao);
    setTabOrder(edtObservacao, edtDataMov);
    setTabOrder(edtDataMov, cbxSetor);

    // Toggled fires both when the button is checked and when it is unchecked, so one connection
    // shows and hides the note.
    Ligar(rbDiferenca, &QRadioButton::toggled, this, [this] { lblNotaSaida->setVisible(rbDiferenca->isChecked()); });
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmDlgMovEstoq::edtCodigoAceito);
    Ligar(cbxSetor, &QComboBox::currentIndexChanged, this, &TfrmDlgMovEstoq::AtualizarTotal);
    // A new date needs the same work as a new code: the total is the stock of that day, and the
    // day must be checked against the last initialisation.
    Ligar(edtDataMov, &QDateEdit::editingFinished, this, &TfrmDlgMovEstoq::edtCodigoAceito);
}

void TfrmDlgMovEstoq::Abrir() {
    TFormPtr<TfrmDlgMovEstoq> f(TForm::Create<TfrmDlgMovEstoq>());
    f->ShowModal();
}

void TfrmDlgMovEstoq::FormCreate() {
    TfrmDlgBaseMovEstoq::FormCreate();
    // The date must be set before AtualizarTotal, which reads the stock for that day.
    SetDataMovimento(Date());
    // Only a supervisor may post on a day other than today.
    edtDataMov->setEnabled(Supervisor());
    AtualizarTotal();
}

TDateTime TfrmDlgMovEstoq::DataMovimento() const { return FromQDate(edtDataMov->date()); }

void TfrmDlgMovEstoq::SetDataMovimento(TDateTime Data) {
    // TDateTime counts days from 30 December 1899, and the floor drops the time of day: 45292.75
    // becomes 45292 days, which is 1 January 2024.
    edtDataMov->setDate(QDate(1899, 12, 30).addDays(qint64(std::floor(Data.Value()))));
}

// The code was accepted by the base (its exit ran first): the total and the date.
void TfrmDlgMovEstoq::edtCodigoAceito() {
    AtualizarTotal();
    // VerificarData reads the product code from the shared record, so it runs only once the typed
    // code has been located. An empty or unknown code skips the check.
    if (!GetCodigoProduto().isEmpty() && Produtos().LocalizarProduto(GetCodigoProduto())) VerificarData();
}

void TfrmDlgMovEstoq::AtualizarTotal() {
    // Cleared first, so an invalid code or a missing sector leaves 0 instead of the previous
    // product's stock.
    FTotal = 0;
    const QString codigo = GetCodigoProduto();
    const int setor = SetorEscolhido(*cbxSetor);
    // True when products are typed by their numeric code: neither references nor bar codes are in
    // use, and the code has a configured number of digits.
    const bool numerico = Config && !Config->GetReferenciaOuCodigo() && !GetLocalConfig().GetUsarCodBarras() &&
                          Config->GetQtdeDigCodProduto() > 0;
    // A numeric code of zeros counts as blank, so "0000" is not looked up. Text that is not a
    // number also converts to 0 and is skipped; with references or bar codes the test does not
    // apply.
    const bool zero = numerico && codigo.toLongLong() == 0;
    // LocalizarProduto comes last because it moves the shared record, and the stock is then read
    // from that record. The earlier tests spare a lookup that has nothing to find.
    if (!codigo.isEmpty() && !zero && setor >= 0 && Produtos().LocalizarProduto(codigo))
        FTotal = Produtos().GetEstoqueDoDiaNoSetor(setor, DataMovimento());
    edtEstoqTotal->SetText(Quantidade(FTotal));
}

// Refuses a movement dated before the product's latest movement of type 'I' in the current
// company. It works on the shared product record, so that must already be positioned.
void TfrmDlgMovEstoq::VerificarData() {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral("select max(dimplantacao) dimplantacao from movestoq where (acodempresa = "
                                       ":acodempresa) and       (acodproduto = :acodproduto) and       (atipomov = "
                                       "'I') "));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Produtos().GetCodProduto());
    q->Open();
    // An aggregate without grouping returns one row even when nothing matches, so a product
    // without such a movement shows up as a null date, and any date is accepted.
    if (q->IsEmpty() || q->Fields()[0].IsNull()) return;
    const TDateTime inicializacao = q->Fields()[0].AsDateTime();
    // Only the days are compared, so a movement on the very day of the initialisation is allowed.
    if (DateOf(DataMovimento()) >= DateOf(inicializacao)) return;
    // The field is corrected before the exception is raised. With an initialisation on 10 March
    // and 5 March typed, the user gets the message and finds 10 March already filled in.
    SetDataMovimento(inicializacao);
    throw uAppCore::EValidationError(
        Format(QStringLiteral("A data da movimentação não pode ser menor que a data da última inicialização (%s). "
                              "Verifique e tente novamente."),
               {DateToStr(inicializacao)}));
}

void TfrmDlgMovEstoq::Lancar() {
    // Checked again at posting time; the exception stops everything before any record is written.
    VerificarData();
    // Asked only for a past day. The second button is the default, so pressing Enter by reflex
    // does not post.
    if (DateOf(DataMovimento()) < Date() &&
        MessageBox(QStringLiteral("Atenção! A data selecionada para o ajuste não é a atual. O saldo em estoque exibido "
                                  "é o do final do dia na data informada. Deseja realizar o ajuste de estoque neste "
                                  "dia?"),
                   QStringLiteral("Movimentação do Estoque"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) != IDYES)
        return;
    const QString observacao = edtObservacao->Text().trimmed();
    if (observacao.isEmpty()) {
        MessageBox(QStringLiteral("Digite a Observação"), Caption(), MB_OK | MB_ICONWARNING);
        edtObservacao->setFocus();
        return;
    }
    const double digitada = edtQuantidade->AsFloat();
    const bool diferenca = rbDiferenca->isChecked();
    // A difference of zero would change nothing and is refused. A counted quantity of zero goes
    // on, because it means that the sector is empty.
    if (diferenca && std::fabs(digitada) <= 0.00001) {
        MessageBox(QStringLiteral("Quantidade inválida. A quantidade não pode ser 0(Zero)!"), Caption(),
                   MB_OK | MB_ICONWARNING);
        edtQuantidade->setFocus();
        return;
    }
    const int setor = SetorEscolhido(*cbxSetor);
    // From here on the quantity is a signed change. With a total of 12, a count of 10 gives -2,
    // the same as typing -2 as a difference.
    const double quant = diferenca ? digitada : digitada - FTotal;
    // Joins the chosen day to the present time of day, so a posting made at 14:30 for 10 March is
    // dated 10 March 14:30 and not midnight.
    const TDateTime momento = DateOf(DataMovimento()) + TimeOf(Now()).Value();
    NaSessao([&](IConnectionSession& Sessao, TProdutos& Produto) {
        Produto.SetSetor(setor < 0 ? QVariant() : QVariant(setor));
        // An adjustment may take the sector below zero: the count is what it is.
        Produto.SetVerificarEstoque(false);
        Produto.MovimentarPeloPedido(observacao, momento, quant, false);
        // Takes the same moment and the same signed quantity as the movement above. Change one
        // call and the other must follow, or the two will disagree.
        uInventario::SomarAosInventariosPosteriores(Sessao, CodigoEmpresaAtual(), Produto.GetCodProduto(), momento,
                                                    quant);
        // The entry goes into the session's own transaction, along with the movement. The stock it
        // quotes is the figure on screen from before the posting, as the total is refreshed only
        // later. The observation stands last, so the cut to 200 characters shortens it first.
        GravarLogSistemaNaTransacao(
            (QStringLiteral("Movimentacao de ") + (quant < -0.0001 ? QStringLiteral("Saida") : QStringLiteral("Entrada")) +
             QStringLiteral(" no estoque: Produto: ") + Produto.GetCodProduto() + QStringLiteral(" - ") +
             Produto.GetDescricao() + QStringLiteral("    (Estoque no Momento): ") + edtEstoqTotal->Text() +
             QStringLiteral(" - ") + QStringLiteral(" (Qtde Lancada): ") + Quantidade(quant) +
             QStringLiteral(" - Obs.:") + observacao)
                .left(200),
            2, Sessao.GetTransaction());
    });
    edtCodigo->setFocus();
    if (!ManterObservacao()) edtObservacao->SetText(QString());
    edtQuantidade->SetAsFloat(0);
    // The next posting must start from the new stock. After 12 was corrected to 10, counting 10
    // again for the same product then gives 0 and not another -2.
    AtualizarTotal();
}

// ---- TfrmDlgMovEstoqTransf --------------------------------------------------------------------------------------

TfrmDlgMovEstoqTransf::TfrmDlgMovEstoqTransf(QWidget* Owner) : TfrmDlgBaseMovEstoq(Owner) {
    setObjectName(QStringLiteral("frmDlgMovEstoqTransf"));
    SetCaption(QStringLiteral("Transferência de estoque entre setores"));
    SetClientSize(620, 420);
    pgcMovimento->setTabVisible(pgcMovimento->indexOf(tsMovimentacao), false);
    pgcMovimento->setCurrentWidget(tsTransferencia);
    btnAjuda->SetCaption(QStringLiteral("Imprimir"));
    btnAjuda->show();

    QWidget* p = tsTransferencia;
    edtCodTransf = new TztEdit(p, QStringLiteral("edtCodTransf"));
    spdFindTransf = new QToolButton(p);
    spdFindTransf->setObjectName(QStringLiteral("spdFindTransf"));
    // Kept out of the focus chain, so Tab goes from the code straight to the date.
    spdFindTransf->setFocusPolicy(Qt::NoFocus);
    edtDescTransf = SoLeitura(p, "edtDescTransf");
    edtDescTransf->setToolTip(QStringLiteral("Descrição do produto."));
    edtUnidTransf = SoLeitura(p, "edtUnidTransf");
    edtLocalTransf = SoLeitura(p, "edtLocalTransf");
    edtDispTransf = SoLeitura(p, "edtDispTransf");
    edtReservTransf = SoLeitura(p, "edtReservTransf");
    edtDataTransf = NovaData(p, "edtDataTransf");
    edtDataTransf->setToolTip(QStringLiteral("Informa a data da movimentação"));
    edtObsTransf = new TztEdit(p, QStringLiteral("edtObsTransf"));
    edtObsTransf->setToolTip(QStringLiteral("Informe qualquer observação, ex.: Seu nome, data, etc."));
    edtQtdeTransf = new TNumEdit(p, QStringLiteral("edtQtdeTransf"));
    // Three decimals, matching what Quantidade can show.
    edtQtdeTransf->SetDecimals(3);
    edtQtdeTransf->SetAsFloat(0);
    cbxOrigem = new QComboBox(p);
    cbxOrigem->setObjectName(QStringLiteral("cbxOrigem"));
    cbxOrigem->setToolTip(QStringLiteral("Informe o setor de origem do estoque"));
    cbxDestino = new QComboBox(p);
    cbxDestino->setObjectName(QStringLiteral("cbxDestino"));
    cbxDestino->setToolTip(QStringLiteral("Informe o setor de destino"));
    edtDispOrigem = SoLeitura(p, "edtDispOrigem");
    edtDispDestino = SoLeitura(p, "edtDispDestino");
    for (TztEdit* e : {edtDispTransf, edtReservTransf, edtDispOrigem, edtDispDestino}) e->SetAlignment(taRightJustify);
    btnLancarTransf = new TztButton(p);
    btnLancarTransf->setObjectName(QStringLiteral("btnLancarTransf"));
    btnLancarTransf->SetCaption(QStringLiteral("Lançar"));
    btnLancarTransf->setToolTip(QStringLiteral("Clique aqui para confirmar a transferência de estoque entre os setores"));

    auto* g = new QGridLayout(p);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edtCodTransf);
    codigo->addWidget(spdFindTransf);
    auto* lblCodigo = new QLabel(QStringLiteral("&Produto (F3):"), p);
    lblCodigo->setBuddy(edtCodTransf);
    g->addWidget(lblCodigo, 0, 0);
    g->addLayout(codigo, 0, 1);
    g->addWidget(edtDescTransf, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Unidade:"), p), 1, 0);
    g->addWidget(edtUnidTransf, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Localização:"), p), 1, 2);
    g->addWidget(edtLocalTransf, 1, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Estoq. Disp."), p), 2, 0);
    g->addWidget(edtDispTransf, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Estoque Reserv."), p), 2, 2);
    g->addWidget(edtReservTransf, 2, 3);
    auto* lblData = new QLabel(QStringLiteral("Data Movimentação"), p);
    lblData->setBuddy(edtDataTransf);
    g->addWidget(lblData, 3, 0);
    g->addWidget(edtDataTransf, 3, 1);
    auto* lblQtde = new QLabel(QStringLiteral("Qtde:"), p);
    lblQtde->setBuddy(edtQtdeTransf);
    g->addWidget(lblQtde, 3, 2);
    g->addWidget(edtQtdeTransf, 3, 3);
    auto* lblObs = new QLabel(QStringLiteral("Observação:"), p);
    lblObs->setBuddy(edtObsTransf);
    g->addWidget(lblObs, 4, 0);
    g->addWidget(edtObsTransf, 4, 1, 1, 4);
    // Moves a sector list and its stock field from the page into a titled box. The title is read
    // as Latin-1, so keep it to plain ASCII; the warnings in Lancar are read as UTF-8 and may
    // carry accents.
    const auto grupo = [p](const char* Titulo, QComboBox* Lista, TztEdit* Disponivel) {
        auto* box = new QGroupBox(QString::fromLatin1(Titulo), p);
        auto* l = new QHBoxLayout(box);
        Lista->setParent(box);
        Disponivel->setParent(box);
        l->addWidget(Lista, 1);
        l->addWidget(new QLabel(QStringLiteral("Estoq. Disp."), box));
        l->addWidget(Disponivel);
        return box;
    };
    g->addWidget(grupo("ORIGEM", cbxOrigem, edtDispOrigem), 5, 0, 1, 5);
    g->addWidget(grupo("DESTINO", cbxDestino, edtDispDestino), 6, 0, 1, 5);
    g->addWidget(btnLancarTransf, 8, 4);
    g->setColumnStretch(2, 1);
    // Row 7 is left empty and takes the spare height, which keeps the button at the bottom.
    g->setRowStretch(7, 1);
    setTabOrder(edtCodTransf, edtDataTransf);
    setTabOrder(edtDataTransf, edtQtdeTransf);
    setTabOrder(edtQtdeTransf, edtObsTransf);
    setTabOrder(edtObsTransf, cbxOrigem);
    setTabOrder(cbxOrigem, cbxDestino);
    setTabOrder(cbxDestino, btnLancarTransf);

    Ligar(edtCodTransf, &TztCustomEdit::Exit, this, &TfrmDlgMovEstoqTransf::edtCodTransfExit);
    Ligar(spdFindTransf, &QToolButton::clicked, this, &TfrmDlgMovEstoqTransf::spdFindTransfClick);
    // Connected to the base's click handler and not to Lancar, so this button goes the same way as
    // the base's own posting.
    Ligar(btnLancarTransf, &QPushButton::clicked, this, &TfrmDlgBaseMovEstoq::btnLancarClick);
    // This can also fire while the lists are being refilled, so MostrarDisponivel has to cope with
    // a list that has no selection yet.
    Ligar(cbxOrigem, &QComboBox::currentIndexChanged, this, &TfrmDlgMovEstoqTransf::MostrarDisponivel);
    Ligar(cbxDestino, &QComboBox::currentIndexChanged, this, &TfrmDlgMovEstoqTransf::MostrarDisponivel);
}

void TfrmDlgMovEstoqTransf::Exibir() {
    TFormPtr<TfrmDlgMovEstoqTransf> f(TForm::Create<TfrmDlgMovEstoqTransf>());
    f->ShowModal();
}

void TfrmDlgMovEstoqTransf::FormCreate() {
    TfrmDlgBaseMovEstoq::FormCreate();
    if (Config) TConfig::ConfigurarEditCodProduto(*edtCodTransf);
    edtDataTransf->setEnabled(Supervisor());
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    spdFindTransf->setIcon(imagem);
}

// Gives the code from the page in front. The base's version has to be called by its qualified
// name, since a plain call would recurse into this one.
QString TfrmDlgMovEstoqTransf::GetCodigoProduto() {
    return pgcMovimento->currentWidget() == tsMovimentacao ? TfrmDlgBaseMovEstoq::GetCodigoProduto()
                                                           : uCamposEstoque::CodigoProduto(*edtCodTransf);
}

// Only the sectors where the product has a stock row of this company; the
// fiscal sectors (below 1000) unless the company issues packing slips.
void TfrmDlgMovEstoqTransf::CarregarSetoresDoProduto() {
    QString sql = QStringLiteral("select s.id, s.nome, pe.nestoqatual\n"
                                 "from produtos_estoque pe inner join setores_emp s on (pe.setor_id = s.id)\n"
                                 "where pe.acodproduto = :acodproduto and pe.acodempresa = :acodempresa");
    // The condition must be added before the order clause, and the leading line break keeps the
    // joined pieces apart.
    if (!ComRomaneio()) sql += QStringLiteral("\nand s.id < 1000");
    sql += QStringLiteral("\norder by s.id");
    // Both values are bound as parameters. The product comes from the shared record, so
    // edtCodTransfExit locates it before calling this.
    const QVariantMap parametros{{QStringLiteral("acodproduto"), Produtos().GetCodProduto()},
                                 {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}};
    CarregarSetores(*cbxOrigem, sql, parametros);
    CarregarSetores(*cbxDestino, sql, parametros);
    // Both lists come from the same query and start on the same first sector, so Lancar refuses
    // the transfer until the user changes one of them. An empty list gets -1, no selection.
    cbxOrigem->setCurrentIndex(cbxOrigem->count() > 0 ? 0 : -1);
    cbxDestino->setCurrentIndex(cbxDestino->count() > 0 ? 0 : -1);
    // Called explicitly because Qt sends no index signal when the index stays the same, though the
    // product behind it may have changed.
    MostrarDisponivel();
}

void TfrmDlgMovEstoqTransf::MostrarDisponivel() {
    // Stock is shown only while the located record carries the code in the field, so figures of
    // one product do not appear beside the code of another.
    const bool produto = !Produtos().IsEmpty() && Produtos().GetCodProduto() == GetCodigoProduto();
    for (auto [lista, edit] : {std::pair{cbxOrigem, edtDispOrigem}, std::pair{cbxDestino, edtDispDestino}}) {
        const int setor = SetorEscolhido(*lista);
        // A blank field means there is nothing to show, which differs from a sector whose
        // available stock is 0.
        edit->SetText(produto && setor >= 0 ? Quantidade(Produtos().GetEstoqueSetor(setor, teDisponivel)) : QString());
    }
}

// Positions the shared record first, since the description, the stock figures and the sector lists
// are all read from it. Lancar calls it too, to refresh the page after a transfer.
void TfrmDlgMovEstoqTransf::edtCodTransfExit() {
    const QString codigo = uCamposEstoque::CodigoProduto(*edtCodTransf);
    if (codigo.isEmpty()) return;
    if (!Produtos().LocalizarProduto(codigo)) {
        edtDescTransf->SetText(QStringLiteral("Produto não cadastrado"));
        return;
    }
    edtDescTransf->SetText(Produtos().GetDescricao());
    edtUnidTransf->SetText(Produtos().GetUnidade());
    edtLocalTransf->SetText(Produtos().GetLocalizacao());
    edtDispTransf->SetText(Quantidade(Produtos().GetEstoqueAtual()));
    edtReservTransf->SetText(Quantidade(Produtos().GetEstoqueReservado()));
    CarregarSetoresDoProduto();
    if (!ManterObservacao()) edtObsTransf->SetText(QString());
    edtQtdeTransf->SetAsFloat(0);
}

void TfrmDlgMovEstoqTransf::spdFindTransfClick() {
    ExigirDireito(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    const IBundlePtr dados = TAberturasProdutos::ProdutoPesquisado(2);
    // No result leaves the page as it was.
    if (!dados) return;
    // The key must match the kind of code the field accepts. References take precedence over bar
    // codes, so with both switched on the field receives "referencia".
    const char* chave = Config && Config->GetReferenciaOuCodigo() ? "referencia"
                        : GetLocalConfig().GetUsarCodBarras()      ? "codigo_barras"
                                                                   : "codigo";
    edtCodTransf->SetText(dados->GetString(QString::fromLatin1(chave)));
    edtDescTransf->SetText(dados->GetString(QStringLiteral("descricao")));
    // Setting the text does not leave the field, so the exit handler is called by hand to load the
    // stock and the sectors.
    edtCodTransfExit();
}

void TfrmDlgMovEstoqTransf::Lancar() {
    // Returns nothing, so each check below can warn, move the focus to the faulty field and leave
    // Lancar in one statement.
    const auto aviso = [this](const char* Texto, QWidget* Foco) {
        MessageBox(QString::fromUtf8(Texto), Caption(), MB_OK | MB_ICONWARNING);
        Foco->setFocus();
    };
    const int origem = SetorEscolhido(*cbxOrigem);
    const int destino = SetorEscolhido(*cbxDestino);
    if (origem < 0) return aviso("O setor de origem não foi informado", cbxOrigem);
    if (destino < 0) return aviso("O setor de destino não foi informado", cbxDestino);
    // Compared only after both sectors are known to be chosen, so two empty selections get the
    // message about the missing origin instead.
    if (origem == destino) return aviso("O setor de destino não pode ser o mesmo de origem", cbxOrigem);
    const QString observacao = edtObsTransf->Text().trimmed();
    if (observacao.isEmpty()) return aviso("Digite a Observação", edtObsTransf);
    const double quant = edtQtdeTransf->AsFloat();
    // The tolerance only absorbs floating-point noise: the field has three decimals, so the
    // smallest amount that can be typed, 0.001, lies well above it.
    if (std::fabs(quant) <= 0.00001) return aviso("Quantidade não pode ser 0(Zero)", edtQtdeTransf);
    NaSessao([&](IConnectionSession& Sessao, TProdutos& Produto) {
        // Origin comes before destination. Both are plain integers, so swapping them would compile
        // and reverse the transfer.
        Produto.TransferirSetor(origem, destino, quant, observacao, false);
        // Written in the session's transaction, together with the transfer. The sector names are
        // those on screen, and a long observation is what the 200-character limit cuts.
        GravarLogSistemaNaTransacao(
            Format(QStringLiteral("Transferência de estoque de setor p/ setor: Produto: %s-%s De: %s / Para: %s Qtde: "
                                  "%g - Obs: %s"),
                   {Produto.GetCodProduto(), Produto.GetDescricao(), cbxOrigem->currentText(),
                    cbxDestino->currentText(), quant, observacao})
                .left(200),
            2, Sessao.GetTransaction());
    });
    edtCodTransf->setFocus();
    // Loads the product again so that the stock and the sector lists show the result of the
    // transfer, and clears the quantity for the next one.
    edtCodTransfExit();
}

void TfrmDlgMovEstoqTransf::FormKeyDown(Word& Key, TShiftState Shift) {
    // Only bare keys are handled here; F3 or F8 with a modifier goes on to the base.
    if (Shift == TShiftState()) {
        if (Key == VK_F3) {
            // Zeroing the key marks it as used. In a code field F3 opens the search, and from
            // elsewhere it first moves to the transfer code, so a second press searches.
            Key = 0;
            if (focusWidget() == edtCodTransf)
                spdFindTransfClick();
            else if (focusWidget() == edtCodigo)
                spdFindProdutoClick();
            else
                edtCodTransf->setFocus();
            return;
        }
        if (Key == VK_F8) {
            Key = 0;
            // The page comes to the front before the focus moves, because a field on a hidden page
            // cannot take it.
            pgcMovimento->setCurrentWidget(tsTransferencia);
            edtCodTransf->setFocus();
            return;
        }
    }
    TfrmDlgBaseMovEstoq::FormKeyDown(Key, Shift);
}
