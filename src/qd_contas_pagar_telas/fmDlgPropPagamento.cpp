#include "fmDlgPropPagamento.h"

#include <uOperacoesTituloPagar.h>

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasPagar.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgHistoricoTitulo.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uCreditoCliente.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <memory>

TfrmDlgPropPagamento::TfrmDlgPropPagamento(QWidget* Owner) : TfrmDlgPropTitulo(Owner) {
    Titulos.SQL().SetText(QStringLiteral("SELECT * FROM CONTASPAGAR"));
    // The origin of a payment lies under the expenses ("3") or the
    // suppliers' liabilities ("2.1.01").
    qryContasFinanceirasOrigem.SQL().SetText(qryContasFinanceirasOrigem.SQL().Text().replace(
        QStringLiteral(":cicc_conta_raiz)"), QStringLiteral(":cicc_conta_despesas, :cicc_conta_fornecedores)")));
    qryContasFinanceirasOrigem.ParamByName(QStringLiteral("cicc_conta_despesas")).SetAsString(QStringLiteral("3"));
    qryContasFinanceirasOrigem.ParamByName(QStringLiteral("cicc_conta_fornecedores"))
        .SetAsString(QStringLiteral("2.1.01"));
    for (auto [combo, campo] : {std::pair{dlcbContasFinanceirasDestino, "CONTA_CRED_ID"},
                                std::pair{dlcbContasFinanceirasOrigem, "CONTA_DEB_ID"}}) {
        combo->SetDataSource(&DSTitulos);
        combo->SetDataField(QLatin1String(campo));
    }
    FRegras = std::make_unique<TOperacoesTituloPagar>(FSessao, Titulos);
    CriarComponentes();
}

void TfrmDlgPropPagamento::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPropPagamento"));
    SetCaption(QString::fromUtf8("Propriedades do Título de Pagamento"));
    lblResponsavel->setText(QStringLiteral("Fornecedor:"));
    dbeResponsavel->SetDataField(QStringLiteral("FORNECEDOR_ID"));
    btnAjuda->SetCaption(QString::fromUtf8("&Histórico"));
    ListarTiposDocumento();
    ztDbValueCombobox1 = new TztDbValueCombobox(Grade(), QStringLiteral("ztDbValueCombobox1"));
    ztDbValueCombobox1->SetStyle(csDropDownList);
    ztDbValueCombobox1->SetDataSource(&DSTitulos);
    ztDbValueCombobox1->SetDataField(QStringLiteral("PRIORIDADE"));
    ztDbValueCombobox1->SetItems({QStringLiteral("Alta"), QString::fromUtf8("Média"), QStringLiteral("Baixa")});
    ztDbValueCombobox1->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ztDbValueCombobox1->setFixedWidth(120);
    AdicionarLinha(QStringLiteral("Prioridade:"), {ztDbValueCombobox1});
    SpeedButton1 = NovoBotaoPesquisa("SpeedButton1");
    Ligar(btnAjuda, &QPushButton::clicked, this, [this] { btnAjudaClick(); });
    Ligar(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TfrmDlgPropPagamento::AfterConstruction() {
    TfrmDlgPropTitulo::AfterConstruction();
    // Payables correct their document, suffix and face value here; only the
    // original value and the issue stay as entered.
    for (TDBEdit* e : Grade()->findChildren<TDBEdit*>()) {
        const bool fixo = e == edtVrOriginal || e == dbeDataEmissao;
        e->SetReadOnly(fixo);
        e->SetColor(fixo ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    }
    HabilitarCamposBaixa(false);
}

void TfrmDlgPropPagamento::TitulosAfterOpen(TDataSet& D) {
    qry_Notas.Close();
    qry_Notas.ParamByName(QStringLiteral("ACODFORNECEDOR"))
        .SetValue(D.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value());
    TfrmDlgPropTitulo::TitulosAfterOpen(D);
}

QString TfrmDlgPropPagamento::NomeFornecedor() const {
    QString nome;
    const QVariant codigo = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    if (!VarIsNull(codigo)) TFornecedores::ObterRazaoSocial(codigo, nome);
    return nome;
}

void TfrmDlgPropPagamento::DSTitulosDataChange(TField* Field) {
    TfrmDlgPropTitulo::DSTitulosDataChange(Field);
    if (!Field || Field->FieldName().compare(QLatin1String("FORNECEDOR_ID"), Qt::CaseInsensitive) == 0)
        edtNome->SetText(NomeFornecedor());
}

void TfrmDlgPropPagamento::TitulosBeforeEdit() {
    TfrmDlgPropTitulo::TitulosBeforeEdit();
    FAnterior.Fornecedor = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    FAnterior.NotaId = Titulos.FieldByName(QStringLiteral("NOTA_ID")).Value();
}

void TfrmDlgPropPagamento::SpeedButton1Click() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    if (!EmEdicao(Titulos)) Titulos.Edit();
    Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmDlgPropPagamento::btnAjudaClick() {
    if (Titulos.IsEmpty()) return;
    IConsultaPtr historico = TContasPagar::ConsultarHistorico(
        Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).AsInteger(), Texto("DOCUMENTO"), Texto("DESDOBRAMENTO"));
    TfrmDlgHistoricoTitulo::Mostrar(*historico);
}

void TfrmDlgPropPagamento::actBaixarExecute() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("BAIXAPAGAMENTOS")))
        throw Exception(QStringLiteral("Acesso negado"));
    TfrmDlgPropTitulo::actBaixarExecute();
}

int TfrmDlgPropPagamento::FaturaLigada() {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("select f.fatura_id from faturas_items f where (f.cr_id = :id) and (f.tipo = "
                       "'C') and (f.tipofatura = 'P')"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Titulos.FieldByName(QStringLiteral("ID")).AsInteger());
    q->Open();
    return q->IsEmpty() ? -1 : q->Fields()[0].AsInteger();
}

void TfrmDlgPropPagamento::btnOkClick() {
    if (FOperacao == opBaixar || FOperacao == opEstornar) {
        const QVariant origem = dlcbContasFinanceirasOrigem->KeyValue();
        const QVariant destino = dlcbContasFinanceirasDestino->KeyValue();
        const bool par = !VarIsNull(destino) && !VarIsNull(origem);
        const int o = par ? int(VarToInt(origem)) : 0, d = par ? int(VarToInt(destino)) : 0;
        // A payment debits its origin and credits its destination; the reversal the other way round.
        ContaDebitoCtb = FOperacao == opBaixar ? o : d;
        ContaCreditoCtb = FOperacao == opBaixar ? d : o;
    }
    TfrmDlgPropTitulo::btnOkClick();
}

void TfrmDlgPropPagamento::TitulosBeforePost(TDataSet&) {
    if (FOperacao == opCorrigir) Corrigir();
}

void TfrmDlgPropPagamento::AntesDeGravar(int Operacao) {
    if (Operacao == opBaixar) RegistrarAlteracoes();
}

void TfrmDlgPropPagamento::Corrigir() {
    FRegras->Corrigir(FAnterior.Fornecedor, FInstantaneo.ValorNominal);
    RegistrarAlteracoes();
}

void TfrmDlgPropPagamento::RegistrarAlteracoes() {
    const TInstantaneo& s = FInstantaneo;
    const auto pessoa = [](const QVariant& Codigo, const QString& Nome) {
        return VarIsNull(Codigo) ? QString()
                                 : Format(QStringLiteral("%.6d"), {int(VarToInt(Codigo))}) + QStringLiteral("-") + Nome;
    };
    const auto data = [this](const char* Campo) { return Titulos.FieldByName(QLatin1String(Campo)).DisplayText(); };
    const QVariant fornecedor = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    const QVariant nota = Titulos.FieldByName(QStringLiteral("NOTA_ID")).Value();
    const struct {
        const char* Rotulo;
        QString De, Para;
        bool Mudou;
    } linhas[] = {
        {"Fornecedor", Vazio(pessoa(FAnterior.Fornecedor, s.Nome)), pessoa(fornecedor, edtNome->Text()),
         VarToStr(fornecedor) != VarToStr(FAnterior.Fornecedor)},
        {"Vr. Original", Dinheiro2(s.ValorOriginal), Dinheiro2(Valor("VALOR_ORIGINAL")),
         Difere(Valor("VALOR_ORIGINAL"), s.ValorOriginal)},
        {"Desconto", Dinheiro2(s.Desconto), Dinheiro2(Valor("DESCONTO")), Difere(Valor("DESCONTO"), s.Desconto)},
        {"Abatimento", Dinheiro2(s.Abatimento), Dinheiro2(Valor("VR_ABATIMENTO")),
         Difere(Valor("VR_ABATIMENTO"), s.Abatimento)},
        {"Vr. Nominal", Dinheiro2(s.ValorNominal), Dinheiro2(Valor("VALOR_NOMINAL")),
         Difere(Valor("VALOR_NOMINAL"), s.ValorNominal)},
        {"Documento", Vazio(s.Documento), Texto("DOCUMENTO"), s.Documento != Texto("DOCUMENTO")},
        {"Desdobramento", Vazio(s.Desdobramento), Texto("DESDOBRAMENTO"), s.Desdobramento != Texto("DESDOBRAMENTO")},
        {"Categoria",
         s.CategoriaId.isEmpty() ? QStringLiteral("Vazio") : s.CategoriaId + QStringLiteral("-") + s.Categoria,
         Texto("CATEGORIA_ID") + QStringLiteral("-") + dlcbCategoria->currentText(),
         s.CategoriaId != Texto("CATEGORIA_ID")},
        {"Banco", Vazio(s.Banco), Texto("BANCO"), s.Banco != Texto("BANCO")},
        {"Agência", Vazio(s.Agencia), Texto("AGENCIA"), s.Agencia != Texto("AGENCIA")},
        {"Conta", Vazio(s.Conta), Texto("CONTA_NO"), s.Conta != Texto("CONTA_NO")},
        {"Cheque", Vazio(s.Cheque), Texto("CHEQUE_NO"), s.Cheque != Texto("CHEQUE_NO")},
        {"Emissão", Vazio(s.Emissao), data("DATA_EMISSAO"), s.Emissao != data("DATA_EMISSAO")},
        {"Vencimento", Vazio(s.Vencimento), data("DATA_VENCTO"), s.Vencimento != data("DATA_VENCTO")},
        {"Observação", Vazio(s.Observacao), Texto("OBSERVACAO"), s.Observacao != Texto("OBSERVACAO")},
        {"Situação", s.Situacao + QStringLiteral("-") + s.NomeSituacao,
         Texto("SITUACAO") + QStringLiteral("-") + dvcbSituacao->currentText(), s.Situacao != Texto("SITUACAO")},
        {"NF Número", Vazio(VarToStr(FAnterior.NotaId)), dlcbNota->currentText(),
         VarToStr(nota) != VarToStr(FAnterior.NotaId)},
    };
    const QString documento = Texto("DOCUMENTO") + QStringLiteral("/") + Texto("DESDOBRAMENTO");
    const QString titular = pessoa(fornecedor, edtNome->Text());
    for (const auto& l : linhas) {
        if (!l.Mudou) continue;
        GravarLogSistemaNaTransacao(
            Format(QString::fromUtf8(
                       "Título CP Alterado (%s) No. Doc: %s  Fornecedor: %s Valor: R$ %8.2f  -  de (%s) para (%s)"),
                   {QString::fromUtf8(l.Rotulo), documento, titular, Valor("VALOR_NOMINAL").ToDouble(), l.De, l.Para}),
            4, FSessao->GetTransaction());
    }
}
