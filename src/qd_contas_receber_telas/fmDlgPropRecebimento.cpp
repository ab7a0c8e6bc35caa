/*
 * Shows one receivable title and carries its correction, settlement, reversal, cancellation and
 * deletion on top of the inherited title dialog. The flow hangs on FOperacao: the action methods
 * check rights, btnOkClick sets the accounts or rechecks credit, and the inherited code does the
 * rest. TitulosBeforeEdit saves the old values in FAnterior, which RegistrarAlteracoes later
 * compares with the record to write the log. ValoresNaBaixa holds the amounts a settlement started
 * with, used to recalculate interest and to notice edits. Some steps depend on the customer code
 * in Config.
 */
#include "fmDlgPropRecebimento.h"

#include "repHistoricoTitulo.h"
#include "uCreditoClienteTela.h"
#include "uCreditoCliente.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Math.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <uComissoes.h>
#include <dmConfigEmpresa.h>
#include <dmContas.h>
#include <dmConsulta.h>
#include <dmContasReceber.h>
#include <dmFeriados.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <fmDlgPesquisaCliente.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QPixmap>
#include <QToolButton>

#include <string_view>

namespace fmDlgPropRecebimento_impl {

// Customer code 23 cancels and deletes receivables only with a supervisor,
// who is always asked for the password.
void ExigirSupervisorCodigo23() {
    QString supervisor;
    // The tests run left to right, so the password is asked only when the configuration is loaded
    // and holds code 23. A refusal throws, and the caller's inherited action never starts.
    if (Config && Config->GetCodCliente() == 23 && !AutorizarSupervisor(supervisor, true))
        throw ESecurityError(QStringLiteral("Acesso negado."));
}

}  // namespace fmDlgPropRecebimento_impl

using namespace fmDlgPropRecebimento_impl;

TfrmDlgPropRecebimento::TfrmDlgPropRecebimento(QWidget* Owner) : TfrmDlgPropTitulo(Owner) {
    // Notes of the title's customer, offered to link the title to a sale; TitulosAfterOpen binds
    // the customer code.
    qry_Notas.SQL().SetText(
        QStringLiteral("SELECT ID, DOCUMENTO, NTOTAL, DVENDA FROM NOTAS WHERE ACODCLIENTE = :CLIENTE_ID"));
    dlcbNota->SetDataField(QStringLiteral("VENDA_ID"));
    // The inherited query is patched instead of rewritten: its single root-account parameter
    // becomes two, so the origin combo offers accounts under either root. The closing parenthesis
    // is part of the searched text, so changing that spot in the inherited SQL would leave the
    // text unreplaced and the two parameters below missing.
    qryContasFinanceirasOrigem.SQL().SetText(
        qryContasFinanceirasOrigem.SQL().Text().replace(QStringLiteral(":cicc_conta_raiz)"),
                                                        QStringLiteral(":cicc_conta_raiz_receitas, :cicc_conta_raiz_ativos)")));
    qryContasFinanceirasOrigem.ParamByName(QStringLiteral("cicc_conta_raiz_receitas")).SetAsString(QStringLiteral("4"));
    qryContasFinanceirasOrigem.ParamByName(QStringLiteral("cicc_conta_raiz_ativos")).SetAsString(QStringLiteral("1"));
    // The destination combo feeds the debit account and the origin combo the credit account, the
    // same pairing that btnOkClick uses for a settlement.
    for (auto [combo, campo] : {std::pair{dlcbContasFinanceirasDestino, "CONTA_DEB_ID"},
                                std::pair{dlcbContasFinanceirasOrigem, "CONTA_CRED_ID"}}) {
        combo->SetDataSource(&DSTitulos);
        combo->SetDataField(QLatin1String(campo));
    }
    // The rules object gets the dialog's own session and title data set, so it works on the record
    // being edited here.
    FRegras = std::make_unique<TOperacoesTituloReceber>(FSessao, Titulos);
    CriarComponentes();
}

// Runs after the constructors, when the inherited boxes and those of CriarComponentes are all in
// the grid, so that findChildren reaches both.
void TfrmDlgPropRecebimento::AfterConstruction() {
    TfrmDlgPropTitulo::AfterConstruction();
    if (!Config || Config->GetCodCliente() != 4) return;
    // Personalisation 4 corrects its titles whole, the face value and the issue excepted.
    for (TDBEdit* e : Grade()->findChildren<TDBEdit*>()) {
        // The boxes skipped here keep the read-only state they already had; dbeNossoNumero was
        // locked in CriarComponentes.
        if (e == dbeValorNominal || e == edtVrOriginal || e == dbeDataEmissao || e == dbeNossoNumero) continue;
        e->SetReadOnly(false);
        e->SetColor(QColor(Qt::white));
    }
}

// The inherited help button is relabelled "Histórico" and prints the history of this title, found
// by customer, document and split number. Without a loaded title it does nothing.
void TfrmDlgPropRecebimento::btnAjudaClick() {
    if (Titulos.IsEmpty()) return;
    TqrHistoricoTitulo::Imprimir(Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger(), Texto("DOCUMENTO"),
                                 Texto("DESDOBRAMENTO"));
}

// For customer code 23, a changed interest, fine, discount or rebate needs a supervisor. The box's
// value is compared with the one kept in ValoresNaBaixa. An approval does not update that
// reference, so leaving the box again with a differing value asks again.
void TfrmDlgPropRecebimento::ValorDaBaixaExit(TDBEdit* Caixa) {
    if (!Config || Config->GetCodCliente() != 23 || !EmEdicao(Titulos)) return;
    // The last branch stands for edtVrAbatimento, the fourth box wired to this handler. A fifth
    // box would need its own branch here and in the selection below, or it would be treated as the
    // rebate.
    const char* Campo = Caixa == dbeJuros ? "JUROS" : Caixa == dbeMulta ? "MULTA" : Caixa == dbeDesconto ? "DESCONTO"
                                                                                                       : "VR_ABATIMENTO";
    const Currency Guardado = Caixa == dbeJuros      ? ValoresNaBaixa.Juros
                              : Caixa == dbeMulta    ? ValoresNaBaixa.Multa
                              : Caixa == dbeDesconto ? ValoresNaBaixa.Desconto
                                                     : ValoresNaBaixa.Abatimento;
    const Currency valor = Valor(Campo);
    // Both directions are tested against a tolerance of 0.001. With 5.00 kept, 5.01 or 4.99
    // differs by 0.01 and asks for the supervisor, while an unchanged 5.00 passes.
    if (!(valor - Guardado > Currency(0.001) || Guardado - valor > Currency(0.001))) return;
    QString supervisor;
    if (AutorizarSupervisor(supervisor, true)) return;
    // The old amount is put back before the exception leaves the method, so a refused value does
    // not remain in the record.
    Titulos.FieldByName(QLatin1String(Campo)).SetAsCurrency(Guardado);
    Caixa->setFocus();
    throw ESecurityError(QStringLiteral("Acesso negado."));
}

void TfrmDlgPropRecebimento::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPropRecebimento"));
    SetCaption(QString::fromUtf8("Propriedades do Título de Recebimento"));
    lblResponsavel->setText(QStringLiteral("Cliente:"));
    btnAjuda->SetCaption(QString::fromUtf8("Histórico"));
    ListarTiposDocumento();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    SpeedButton1 = NovoBotaoPesquisa("SpeedButton1");
    SpeedButton2 = new QToolButton(Grade());
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(lupa);
    // With no focus policy, a click on the button leaves the keyboard focus where it is, and Tab
    // skips it.
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    dbeEmitente = new TDBEdit(Grade(), QStringLiteral("dbeEmitente"));
    dbeEmitente->SetDataSource(&DSTitulos);
    dbeEmitente->SetDataField(QStringLiteral("EMIT_CHQ_ID"));
    dbeEmitente->setFixedWidth(70);
    // This box and the two document boxes below are not bound to the data set; ExibirEmitente
    // fills them from the customer table.
    edtNomeEmitente = new TztEdit(Grade(), QStringLiteral("edtNomeEmitente"));
    edtNomeEmitente->SetReadOnly(true);
    edtNomeEmitente->setFixedWidth(300);
    edtNomeEmitente->setFocusPolicy(Qt::NoFocus);
    AdicionarLinha(QStringLiteral("Emitente do Cheque:"), {dbeEmitente, SpeedButton2, edtNomeEmitente}, &lblEmitente);
    edtCPFEmit = new TztEdit(Grade(), QStringLiteral("edtCPFEmit"));
    edtCPFEmit->SetAcceptChars(QStringLiteral("-"));
    edtCPFEmit->setFixedWidth(130);
    lblCNPJEmit = new QLabel(QStringLiteral("CNPJ Emit.:"), Grade());
    edtCNPJEmit = new TztEdit(Grade(), QStringLiteral("edtCNPJEmit"));
    edtCNPJEmit->SetAcceptChars(QStringLiteral("./-"));
    edtCNPJEmit->setFixedWidth(150);
    AdicionarLinha(QStringLiteral("CPF Emit.:"), {edtCPFEmit, lblCNPJEmit, edtCNPJEmit}, &lblCPFEmit);
    dbeNossoNumero = new TDBEdit(Grade(), QStringLiteral("dbeNossoNumero"));
    dbeNossoNumero->SetDataSource(&DSTitulos);
    dbeNossoNumero->SetDataField(QStringLiteral("NOSSO_NUMERO"));
    dbeNossoNumero->SetReadOnly(true);
    dbeNossoNumero->setFixedWidth(130);
    AdicionarLinha(QStringLiteral("Nosso Numero:"), {dbeNossoNumero}, &lblNossoNumero);
    Ligar(btnAjuda, &QPushButton::clicked, this, [this] { btnAjudaClick(); });
    // The four boxes share one handler and pass themselves to it, which is how it knows the field
    // to check.
    for (TDBEdit* caixa : {dbeJuros, dbeMulta, dbeDesconto, edtVrAbatimento})
        Ligar(caixa, &TztCustomEdit::Exit, this, [this, caixa] { ValorDaBaixaExit(caixa); });
    Ligar(SpeedButton1, &QToolButton::clicked, this, [this] { Pesquisar("CLIENTE_ID"); });
    Ligar(SpeedButton2, &QToolButton::clicked, this, [this] { Pesquisar("EMIT_CHQ_ID"); });
    Ligar(edtCPFEmit, &TztCustomEdit::Exit, this, [this] { edtCPFEmitExit(); });
    Ligar(edtCNPJEmit, &TztCustomEdit::Exit, this, [this] { edtCNPJEmitExit(); });
    // Checks the code when the box is left, and just while the title is being edited. It warns and
    // brings the focus back but neither clears the typed code nor throws.
    Ligar(dbeResponsavel, &TztCustomEdit::Exit, this, [this] {
        if (!EmEdicao(Titulos)) return;
        const QVariant c = Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value();
        // Null is tested first, so the table is looked up with a real code.
        if (VarIsNull(c) || !TClientes(nullptr).CheckExist(c)) {
            MostrarAviso(QString::fromUtf8("Cliente não cadastrado!"));
            dbeResponsavel->setFocus();
        }
    });
    // The same check for the cheque's issuer; here too an empty code counts as not registered.
    Ligar(dbeEmitente, &TztCustomEdit::Exit, this, [this] {
        if (!EmEdicao(Titulos)) return;
        const QVariant c = Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value();
        if (VarIsNull(c) || !TClientes(nullptr).CheckExist(c)) {
            MostrarAviso(QString::fromUtf8("Emitente não cadastrado!"));
            dbeEmitente->setFocus();
        }
    });
}

void TfrmDlgPropRecebimento::TitulosAfterOpen(TDataSet& D) {
    // The note query is closed and bound to the new customer before the inherited handler runs, so
    // a list opened from then on belongs to this title and not to the previous one.
    qry_Notas.Close();
    qry_Notas.ParamByName(QStringLiteral("CLIENTE_ID")).SetValue(D.FieldByName(QStringLiteral("CLIENTE_ID")).Value());
    TfrmDlgPropTitulo::TitulosAfterOpen(D);
}

// Refreshes the issuer's name, CPF and CNPJ from the code in the record. With a null or unknown
// code the three boxes are emptied, so the data of the previous issuer does not linger.
void TfrmDlgPropRecebimento::ExibirEmitente() {
    const QVariant codigo = Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value();
    TClientes clientes(nullptr, FSessao->Contexto());
    const bool achou = !VarIsNull(codigo) && clientes.FindByCodigoTipos(int(VarToInt(codigo)), QString());
    edtNomeEmitente->SetText(achou ? clientes.GetNome() : QString());
    edtCPFEmit->SetText(achou ? clientes.GetCPF() : QString());
    edtCNPJEmit->SetText(achou ? clientes.GetCGC() : QString());
}

// A null Field means the record as a whole changed, so everything is refreshed. Otherwise just
// what depends on the given field is.
void TfrmDlgPropRecebimento::DSTitulosDataChange(TField* Field) {
    TfrmDlgPropTitulo::DSTitulosDataChange(Field);
    // True for a null Field as well, which is why the payment-date test at the end checks Field
    // separately.
    const auto mudou = [Field](const char* Nome) {
        return !Field || Field->FieldName().compare(QLatin1String(Nome), Qt::CaseInsensitive) == 0;
    };
    if (mudou("CLIENTE_ID")) edtNome->SetText(NomeDoCliente(Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value()));
    if (mudou("EMIT_CHQ_ID")) ExibirEmitente();
    // Visibility follows the document type and is decided on a whole-record refresh: type "C"
    // shows the issuer's boxes, type "B" shows dbeNossoNumero, and other types show neither.
    if (!Field) {
        const bool cheque = Texto("TIPO_DOC") == QLatin1String("C");
        for (QWidget* w : std::initializer_list<QWidget*>{lblEmitente, dbeEmitente, SpeedButton2, edtNomeEmitente,
                                                          lblCPFEmit, edtCPFEmit, lblCNPJEmit, edtCNPJEmit})
            w->setVisible(cheque);
        for (QWidget* w : std::initializer_list<QWidget*>{lblNossoNumero, dbeNossoNumero})
            w->setVisible(Texto("TIPO_DOC") == QLatin1String("B"));
    }
    // A new payment date during a settlement recalculates interest and fine. AntesDeBaixar writes
    // JUROS and MULTA, which come back here under their own names, so the recalculation does not
    // trigger itself.
    if (Field && mudou("DATA_PGTO") && !Field->IsNull() && FOperacao == opBaixar) AntesDeBaixar();
}

// Recalculates interest and fine for the payment date in the record and writes both back. The days
// and the open amount that the calculation also returns are not used here.
void TfrmDlgPropRecebimento::AntesDeBaixar() {
    // Dates go as whole days, without the time, so the hour cannot shift the number of days; a
    // null date goes as 0.
    const auto dia = [this](const char* Campo) {
        const TField& f = Titulos.FieldByName(QLatin1String(Campo));
        return f.IsNull() ? 0.0 : DateOf(f.AsDateTime()).Value();
    };
    // Interest and fine come from ValoresNaBaixa, not from the fields. If a first date wrote 3.00
    // of interest, choosing a second date still starts from the kept amount and does not build on
    // the 3.00. The status is sent as "A" during a settlement, whatever the record holds.
    QJsonObject dados{
        {QStringLiteral("data_pgto"), dia("DATA_PGTO")},
        {QStringLiteral("data_vencto_real"), dia("DATA_VENCTO_REAL")},
        {QStringLiteral("data_vencto"), dia("DATA_VENCTO")},
        {QStringLiteral("juros"), ValoresNaBaixa.Juros.ToDouble()},
        {QStringLiteral("multa"), ValoresNaBaixa.Multa.ToDouble()},
        {QStringLiteral("status"), FOperacao == opBaixar ? QStringLiteral("A") : Texto("STATUS")},
        {QStringLiteral("valor_nominal"), Valor("VALOR_NOMINAL").ToDouble()},
        {QStringLiteral("valor_pago"), Valor("VALOR_PAGO").ToDouble()},
        {QStringLiteral("vr_abatimento"), Valor("VR_ABATIMENTO").ToDouble()},
        {QStringLiteral("desconto"), Valor("DESCONTO").ToDouble()},
    };
    int dias = 0;
    Currency juros, multa, aberto;
    TContasReceber::CalcularJurosMulta(&dados, dias, juros, multa, aberto);
    Titulos.FieldByName(QStringLiteral("JUROS")).SetAsCurrency(juros);
    Titulos.FieldByName(QStringLiteral("MULTA")).SetAsCurrency(multa);
}

// Saves the old values before an edit can change them, as the record does not show them
// afterwards. The issuer's CPF, CNPJ and name are taken from the boxes because they are not fields
// of the title.
void TfrmDlgPropRecebimento::TitulosBeforeEdit() {
    TfrmDlgPropTitulo::TitulosBeforeEdit();
    FAnterior.Cliente = Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value();
    FAnterior.Emitente = Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value();
    FAnterior.CPF = edtCPFEmit->Text();
    FAnterior.CNPJ = edtCNPJEmit->Text();
    FAnterior.NomeEmitente = edtNomeEmitente->Text();
    FAnterior.ValorOriginal = Valor("VALOR_ORIGINAL");
    const QVariant venda = Titulos.FieldByName(QStringLiteral("VENDA_ID")).Value();
    // 0 stands for "no sale"; RegistrarAlteracoes uses the same convention when it compares.
    FAnterior.VendaId = VarIsNull(venda) ? 0 : int(VarToInt(venda));
}

void TfrmDlgPropRecebimento::actBaixarExecute() {
    // The right is demanded before the inherited action, so a user without it does not put the
    // title into settlement.
    ExigirDireito(QStringLiteral("BAIXARECEBIMENT"), &TPermissoes::PodeAcessar);
    TfrmDlgPropTitulo::actBaixarExecute();
    // The inherited action may end without entering the settlement; the amounts are then left as
    // they were.
    if (FOperacao != opBaixar) return;
    // The order must match the members Juros, Multa, Desconto and Abatimento. These amounts are
    // the reference for ValorDaBaixaExit and the starting point for AntesDeBaixar.
    ValoresNaBaixa = {Valor("JUROS"), Valor("MULTA"), Valor("DESCONTO"), Valor("VR_ABATIMENTO")};
}

void TfrmDlgPropRecebimento::actCancelarExecute() {
    // Comes first, so a refusal throws before the cancellation begins.
    ExigirSupervisorCodigo23();
    TfrmDlgPropTitulo::actCancelarExecute();
}

void TfrmDlgPropRecebimento::actExcluirExecute() {
    ExigirSupervisorCodigo23();
    TfrmDlgPropTitulo::actExcluirExecute();
}

// Submits the title's customer and issuer to the credit check, with the face value and whether the
// title is a cheque. A false result makes btnOkClick stop.
bool TfrmDlgPropRecebimento::ValidarCliente() {
    return ValidarCreditoCliente(*FSessao, Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value(),
                                 Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value(),
                                 Texto("TIPO_DOC") == QLatin1String("C"), Valor("VALOR_NOMINAL"), dbeResponsavel,
                                 dbeEmitente);
}

// Prepares what the inherited Ok needs. For a settlement or reversal it sets the two ledger
// accounts; for a correction it repeats the credit check if the people involved changed.
void TfrmDlgPropRecebimento::btnOkClick() {
    if (FOperacao == opBaixar || FOperacao == opEstornar) {
        const QVariant origem = dlcbContasFinanceirasOrigem->KeyValue();
        const QVariant destino = dlcbContasFinanceirasDestino->KeyValue();
        // The accounts go as a pair: if either combo is empty both codes become 0, so an entry
        // with one side missing is not prepared.
        const bool par = !VarIsNull(destino) && !VarIsNull(origem);
        const int o = par ? int(VarToInt(origem)) : 0, d = par ? int(VarToInt(destino)) : 0;
        // A settlement debits where the money goes; its reversal undoes it.
        ContaDebitoCtb = FOperacao == opBaixar ? d : o;
        // With origin 10 and destination 20, a settlement debits 20 and credits 10; the reversal
        // debits 10 and credits 20.
        ContaCreditoCtb = FOperacao == opBaixar ? o : d;
    }
    if (FOperacao == opCorrigir && EmEdicao(Titulos)) {
        // Pushes text still being typed in the bound boxes into the fields, so the comparisons
        // below see the final codes.
        Titulos.UpdateRecord();
        // Compared as text because a code may be null, which VarToStr turns into an empty string.
        const bool outroCliente = VarToStr(Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value()) !=
                                  VarToStr(FAnterior.Cliente);
        const bool outroEmitente = VarToStr(Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value()) !=
                                   VarToStr(FAnterior.Emitente);
        // An unchanged customer and issuer are not checked again. On a failure the method returns
        // before the inherited Ok, and the record stays in edit.
        if ((outroCliente || outroEmitente) && !ValidarCliente()) return;
    }
    TfrmDlgPropTitulo::btnOkClick();
}

void TfrmDlgPropRecebimento::TitulosBeforePost(TDataSet&) {
    // Runs before the record is posted, so an exception from the rules or the log stops the post
    // as well.
    if (FOperacao == opCorrigir) Corrigir();
}

void TfrmDlgPropRecebimento::AntesDeGravar(int Operacao) {
    // A cancellation logs its changes without the correction rules; a correction logs through
    // Corrigir, so it is left out here to avoid writing the lines twice.
    if (Operacao == opCancelar) RegistrarAlteracoes();
}

void TfrmDlgPropRecebimento::Corrigir() {
    // The rules get the former customer and the former face value, since the data set already
    // holds the new ones. They run before the log, so a correction they refuse leaves no log line.
    FRegras->Corrigir(FAnterior.Cliente, FInstantaneo.ValorNominal);
    RegistrarAlteracoes();
}

// Writes one log line for each value that differs from the saved ones. The old side comes from
// FAnterior and FInstantaneo, so both must have been filled before the edit began.
void TfrmDlgPropRecebimento::RegistrarAlteracoes() {
    const TInstantaneo& s = FInstantaneo;
    // Code padded to six digits and the name: 42 becomes "000042-" followed by the name. A null
    // code gives an empty text.
    const auto pessoa = [](const QVariant& Codigo, const QString& Nome) {
        return VarIsNull(Codigo) ? QString()
                                 : Format(QStringLiteral("%.6d"), {int(VarToInt(Codigo))}) + QStringLiteral("-") + Nome;
    };
    const QVariant cliente = Titulos.FieldByName(QStringLiteral("CLIENTE_ID")).Value();
    const QVariant emitente = Titulos.FieldByName(QStringLiteral("EMIT_CHQ_ID")).Value();
    const QVariant venda = Titulos.FieldByName(QStringLiteral("VENDA_ID")).Value();
    const int vendaId = VarIsNull(venda) ? 0 : int(VarToInt(venda));
    // One row per logged value: label, old text, new text and whether it changed. Amounts are
    // compared through Difere, and the category and situation by their codes, so a different
    // caption alone is not a change. The customer's row must stay first, because the loop below
    // changes the name it prints after that row.
    const struct {
        const char* Rotulo;
        QString De, Para;
        bool Mudou;
    } linhas[] = {
        {"Cliente", Vazio(pessoa(FAnterior.Cliente, s.Nome)), pessoa(cliente, edtNome->Text()),
         VarToStr(cliente) != VarToStr(FAnterior.Cliente)},
        {"Emitente", pessoa(FAnterior.Emitente, FAnterior.NomeEmitente), pessoa(emitente, edtNomeEmitente->Text()),
         VarIsNull(emitente) != VarIsNull(FAnterior.Emitente) || VarToStr(emitente) != VarToStr(FAnterior.Emitente)},
        {"CPF Emitente", Vazio(FAnterior.CPF), edtCPFEmit->Text(), FAnterior.CPF != edtCPFEmit->Text()},
        {"CNPJ Emitente", Vazio(FAnterior.CNPJ), edtCNPJEmit->Text(), FAnterior.CNPJ != edtCNPJEmit->Text()},
        {"Vr. Original", Dinheiro2(FAnterior.ValorOriginal), Dinheiro2(Valor("VALOR_ORIGINAL")),
         Difere(Valor("VALOR_ORIGINAL"), FAnterior.ValorOriginal)},
        {"Vr. Nominal", Dinheiro2(s.ValorNominal), Dinheiro2(Valor("VALOR_NOMINAL")),
         Difere(Valor("VALOR_NOMINAL"), s.ValorNominal)},
        {"Desconto", Dinheiro2(s.Desconto), Dinheiro2(Valor("DESCONTO")),
         Difere(Valor("DESCONTO"), s.Desconto)},
        {"Abatimento", Dinheiro2(s.Abatimento), Dinheiro2(Valor("VR_ABATIMENTO")),
         Difere(Valor("VR_ABATIMENTO"), s.Abatimento)},
        {"Documento", Vazio(s.Documento), Texto("DOCUMENTO"), s.Documento != Texto("DOCUMENTO")},
        {"Desdobramento", Vazio(s.Desdobramento), Texto("DESDOBRAMENTO"), s.Desdobramento != Texto("DESDOBRAMENTO")},
        {"Categoria", s.CategoriaId.isEmpty() ? QStringLiteral("Vazio") : s.CategoriaId + QStringLiteral("-") + s.Categoria,
         Texto("CATEGORIA_ID") + QStringLiteral("-") + dlcbCategoria->currentText(), s.CategoriaId != Texto("CATEGORIA_ID")},
        {"Banco", Vazio(s.Banco), Texto("BANCO"), s.Banco != Texto("BANCO")},
        {"Agência", Vazio(s.Agencia), Texto("AGENCIA"), s.Agencia != Texto("AGENCIA")},
        {"Conta", Vazio(s.Conta), Texto("CONTA_NO"), s.Conta != Texto("CONTA_NO")},
        {"Cheque", Vazio(s.Cheque), Texto("CHEQUE_NO"), s.Cheque != Texto("CHEQUE_NO")},
        {"Emissão", s.Emissao, Titulos.FieldByName(QStringLiteral("DATA_EMISSAO")).DisplayText(),
         s.Emissao != Titulos.FieldByName(QStringLiteral("DATA_EMISSAO")).DisplayText()},
        {"Vencimento", s.Vencimento, Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).DisplayText(),
         s.Vencimento != Titulos.FieldByName(QStringLiteral("DATA_VENCTO")).DisplayText()},
        {"Observação", Vazio(s.Observacao), Texto("OBSERVACAO"), s.Observacao != Texto("OBSERVACAO")},
        {"Situação", s.Situacao + QStringLiteral("-") + s.NomeSituacao,
         Texto("SITUACAO") + QStringLiteral("-") + dvcbSituacao->currentText(), s.Situacao != Texto("SITUACAO")},
        {"NF Número", FAnterior.VendaId == 0 ? QStringLiteral("Vazio") : QString::number(FAnterior.VendaId),
         dlcbNota->currentText(), vendaId != FAnterior.VendaId},
    };
    const QString documento = Texto("DOCUMENTO") + QStringLiteral("/") + Texto("DESDOBRAMENTO");
    // Once the customer's own line is written, the others name the customer kept.
    QString cliente6 = pessoa(cliente, edtNome->Text());
    for (const auto& l : linhas) {
        if (!l.Mudou) continue;
        // The entry is written in the session's transaction, together with the change it
        // describes. The amount is padded to eight characters, so 150 prints as "150.00" after two
        // spaces.
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8(
                       "Título CR Alterado (%s) No. Doc: %s  Cliente: %s Valor: R$ %8.2f  -  de (%s) para (%s)"),
                   {QString::fromUtf8(l.Rotulo), documento, cliente6, Valor("VALOR_NOMINAL").ToDouble(), l.De, l.Para}),
            4, FSessao->GetTransaction());
        // The string_view compares the characters; comparing the bare pointers would compare
        // addresses. If customer 12 is replaced by 15, the first line names 000015 and the later
        // ones 000012.
        if (l.Rotulo == std::string_view("Cliente")) cliente6 = pessoa(FAnterior.Cliente, s.Nome);
    }
}

// Serves both search buttons, with Campo naming the field that receives the chosen code.
void TfrmDlgPropRecebimento::Pesquisar(const char* Campo) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    // The title enters edit mode after a customer has been chosen, so a cancelled search leaves it
    // untouched. Setting the field then fires DSTitulosDataChange, which refreshes the name shown.
    if (!EmEdicao(Titulos)) Titulos.Edit();
    Titulos.FieldByName(QLatin1String(Campo)).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmDlgPropRecebimento::edtCPFEmitExit() { EmitentePorDocumento(edtCPFEmit, false); }

void TfrmDlgPropRecebimento::edtCNPJEmitExit() { EmitentePorDocumento(edtCNPJEmit, true); }

// Finds the issuer by the typed CPF or CNPJ and stores it in the title. An empty box, or a false
// result from the store, ends the method without moving the focus.
void TfrmDlgPropRecebimento::EmitentePorDocumento(TztEdit* Caixa, bool CNPJ) {
    bool achado = false;
    if (Caixa->IsEmpty() || !GravarEmitentePorDocumento(*FSessao, Titulos, Caixa->Text(), CNPJ, achado)) return;
    // The issuer's code box is hidden unless the title is a cheque, and a hidden or disabled box
    // cannot take the focus, so the issue date takes it instead.
    if (dbeEmitente->isVisible() && dbeEmitente->isEnabled())
        dbeEmitente->setFocus();
    else
        dbeDataEmissao->setFocus();
}
