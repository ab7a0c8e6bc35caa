#include "fmLanContasPagar.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBancos.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmContasContabeis.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <fmDlgPesquisaForn.h>
#include <uAppCore.h>
#include <uCreditoCliente.h>
#include <uGravacaoContasPagar.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>

TfrmLanContasPagar::TfrmLanContasPagar(QWidget* Owner) : TfrmLanTitulos(Owner) {
    SetChavePrograma(QStringLiteral("CADPAGAMENTOS"));
    Titulos.SQL().SetText(QStringLiteral("SELECT * FROM CONTASPAGAR WHERE ID = :ID"));
    PrepararGravacaoContasPagar(Titulos, IBUpdateSQL1);
    qry_Notas.setObjectName(QStringLiteral("qry_Notas"));
    if (FSessao) {
        qry_Notas.SetDatabase(&FSessao->GetDatabase());
        qry_Notas.SetTransaction(&FSessao->GetTransaction());
    }
    qry_Notas.SQL().SetText(
        QStringLiteral("SELECT ID, DOCUMENTO, VALOR_CONTABIL, DVENDA FROM NOTAS WHERE "
                       "ACODFORNECEDOR = :ACODFORNECEDOR ORDER BY DVENDA DESC"));
    DSNotas.SetDataSet(&qry_Notas);
    CriarComponentes();
}

TfrmLanContasPagar::~TfrmLanContasPagar() { DSNotas.SetDataSet(nullptr); }

void TfrmLanContasPagar::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanContasPagar"));
    SetCaption(QString::fromUtf8("Lançamento de Contas a Pagar"));
    lblResponsavel->setText(QStringLiteral("Fornecedor:"));
    dbeResponsavel->SetDataField(QStringLiteral("FORNECEDOR_ID"));
    lvwTitulos->headerItem()->setText(2, QStringLiteral("Fornecedor"));
    // Buttons of a tool bar are hidden through their place in it.
    for (QAction* a : MainToolBar->actions())
        for (QToolButton* b : {tbIncluir, tbSalvar, tbExcluir, tbCancelar})
            if (MainToolBar->widgetForAction(a) == b) a->setVisible(false);
    QWidget* pai = dbeDocumento->parentWidget();
    auto rotulo = [pai](const char* Nome, const char* Texto) {
        auto* l = new QLabel(QString::fromUtf8(Texto), pai);
        l->setObjectName(QLatin1String(Nome));
        return l;
    };
    spdFindForn = new TSpeedButton(pai, QStringLiteral("spdFindForn"));
    auto* grade = static_cast<QGridLayout*>(pai->layout());
    for (int i = 0; i < grade->count(); ++i)
        if (auto* linha = qobject_cast<QHBoxLayout*>(grade->itemAt(i)->layout());
            linha && linha->indexOf(edtNomeCredorDevedor) >= 0) {
            linha->insertWidget(linha->indexOf(edtNomeCredorDevedor), spdFindForn);
            break;
        }
    lblPrioridade = rotulo("lblPrioridade", "Prioridade:");
    ztDbValueCombobox1 = new TztDbValueCombobox(pai, QStringLiteral("ztDbValueCombobox1"));
    ztDbValueCombobox1->SetStyle(csDropDownList);
    ztDbValueCombobox1->SetDataSource(&DSDados);
    ztDbValueCombobox1->SetDataField(QStringLiteral("PRIORIDADE"));
    ztDbValueCombobox1->SetItems({QStringLiteral("Alta"), QString::fromUtf8("Média"), QStringLiteral("Baixa")});
    ztDbValueCombobox1->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ztDbValueCombobox1->setFixedWidth(100);
    lblSituacao = rotulo("lblSituacao", "Situação:");
    dvcbSituacao = new TztDbValueCombobox(pai, QStringLiteral("dvcbSituacao"));
    dvcbSituacao->SetStyle(csDropDownList);
    dvcbSituacao->SetDataSource(&DSDados);
    dvcbSituacao->SetDataField(QStringLiteral("SITUACAO"));
    dvcbSituacao->setFixedWidth(160);
    AdicionarLinha(lblPrioridade, {ztDbValueCombobox1, lblSituacao, dvcbSituacao});
    lblNotas = rotulo("lblNotas", "Nota/Emissão/Valor:");
    dlcbNotas = new TDBLookupComboBox(pai, QStringLiteral("dlcbNotas"));
    dlcbNotas->SetDataSource(&DSDados);
    dlcbNotas->SetDataField(QStringLiteral("NOTA_ID"));
    dlcbNotas->SetListSource(&DSNotas);
    dlcbNotas->SetKeyField(QStringLiteral("ID"));
    dlcbNotas->SetListField(QStringLiteral("DOCUMENTO"));
    dlcbNotas->setFixedWidth(200);
    AdicionarLinha(lblNotas, {dlcbNotas});
    Ligar(spdFindForn, &QToolButton::clicked, this, [this] { spdFindFornClick(); });
}

void TfrmLanContasPagar::FormCreate() {
    TfrmLanTitulos::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindForn->setIcon(lupa);
    qry_Notas.Close();
    qry_Notas.ParamByName(QStringLiteral("ACODFORNECEDOR")).Clear();
    qry_Notas.Open();
    TStringList nomes, codigos;
    ListarNomesSituacaoCheque(nomes);
    ListarCodigosSituacaoCheque(codigos);
    dvcbSituacao->SetItems(nomes.ToStringList());
    dvcbSituacao->SetValues(codigos.ToStringList());
    lblDespRec->setText(QStringLiteral("Contra partida:"));
    // An expense, or a supplier liability the entry itself credits.
    RaizContasDespRec = QStringLiteral("3-2.1.01");
}

void TfrmLanContasPagar::TitulosNewRecord(TDataSet& D) {
    TfrmLanTitulos::TitulosNewRecord(D);
    for (const char* c : {"VALOR_PAGO", "DESCONTO", "JUROS", "MULTA"})
        D.FieldByName(QLatin1String(c)).SetAsCurrency(Currency());
    D.FieldByName(QStringLiteral("PRIORIDADE")).SetAsString(QStringLiteral("1"));
    D.FieldByName(QStringLiteral("SUB_TIPO")).SetAsString(QStringLiteral("O"));
}

void TfrmLanContasPagar::TitulosBeforePost(TDataSet& D) {
    TfrmLanTitulos::TitulosBeforePost(D);
    if (!D.FieldByName(QStringLiteral("ID")).IsNull() || !FSessao) return;
    IConsultaPtr id = FSessao->NovaConsulta();
    id->GetSQL().SetText(QStringLiteral("select gen_id(CP_IDGEN, 1) from rdb$database"));
    id->Open();
    D.FieldByName(QStringLiteral("ID")).SetAsInteger(id->Fields()[0].AsInteger());
}

QString TfrmLanContasPagar::NomeFornecedor() const {
    QString nome;
    const QVariant codigo = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    if (!VarIsNull(codigo)) TFornecedores::ObterRazaoSocial(codigo, nome);
    return nome;
}

void TfrmLanContasPagar::AdicionarTituloNaLista() { AdicionarItem(NomeFornecedor()); }

void TfrmLanContasPagar::AtualizarTituloNaLista() {
    if (QTreeWidgetItem* item = ItemDoTitulo(Titulos.FieldByName(QStringLiteral("ID")).AsInteger()))
        PreencherItem(item, NomeFornecedor());
}

bool TfrmLanContasPagar::ValidarTitulo() {
    if (!TfrmLanTitulos::ValidarTitulo()) return false;
    if (!Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).IsNull()) return true;
    dbeResponsavel->setFocus();
    MostrarAviso(QString::fromUtf8("Indique o fornecedor a quem esta conta é devida"));
    return false;
}

void TfrmLanContasPagar::GravarTitulo() {
    TDataSet& t = Titulos;
    if (Config && Config->GetCodCliente() == 4 && !edtCodDespRec->IsEmpty())
        t.FieldByName(QStringLiteral("CONTA_DEB_ID")).SetAsInteger(ContaContabilDoLancamentoManual(edtCodDespRec->Text()));
    const int fornecedor = t.FieldByName(QStringLiteral("FORNECEDOR_ID")).AsInteger();
    const QString documento = t.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    const QString observacao = t.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    const TDateTime emissao = DateOf(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    TContas contas(nullptr, FSessao->Contexto());
    contas.Direito = QStringLiteral("CADPAGAMENTOS");
    if (!contas.FindByFornecedor(fornecedor)) {
        contas.CriarConta(Format(QStringLiteral("F/%.4d"), {fornecedor}), QString::number(fornecedor), emissao,
                          Currency(), false, false, Currency(), false, QVariant());
        contas.VincularFornecedor(fornecedor);
        contas.FindByFornecedor(fornecedor);
    }
    t.FieldByName(QStringLiteral("CONTA_ID")).SetAsInteger(contas.GetID());
    const Currency antes = ContaTotal();
    TfrmLanTitulos::GravarTitulo();
    const Currency diferenca = ContaTotal() - antes;
    if (!t.FieldByName(QStringLiteral("CONTA_DEB_ID")).IsNull())
        ContabilizarEntradaTituloPagar(FSessao->Contexto(), t.FieldByName(QStringLiteral("CONTA_DEB_ID")).AsInteger(),
                                       documento, t.FieldByName(QStringLiteral("DESDOBRAMENTO")).AsString(), diferenca);
    // A whole cent moves the account: dropping one would leave the supplier's
    // balance a cent away from its titles.
    if (diferenca < Currency(0.01) && diferenca > Currency(-0.01)) return;
    const QString descricao = GetLocalConfig().GetObsCpCrParaContas() && !observacao.trimmed().isEmpty()
                                  ? QStringLiteral("CP ") + documento + QStringLiteral(": ") + observacao
                                  : QString::fromUtf8("CP DOC Nº ") + documento;
    const TDateTime quando(emissao.Value() + Time().Value());
    if (diferenca > Currency())
        contas.Creditar(descricao, CodigoUsuarioAtual(), diferenca, quando, QVariant(), QVariant());
    else
        contas.Debitar(descricao, CodigoUsuarioAtual(), -diferenca, quando, QVariant(), QVariant());
}

void TfrmLanContasPagar::DSDadosDataChange(TField* Field) {
    TfrmLanTitulos::DSDadosDataChange(Field);
    if (!dlcbNotas) return;
    const bool fornecedor =
        Field && Field->FieldName().compare(QLatin1String("FORNECEDOR_ID"), Qt::CaseInsensitive) == 0;
    if (Field && !fornecedor) return;
    edtNomeCredorDevedor->SetText(NomeFornecedor());
    const QVariant codigo = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    qry_Notas.Close();
    if (VarIsNull(codigo))
        qry_Notas.ParamByName(QStringLiteral("ACODFORNECEDOR")).Clear();
    else
        qry_Notas.ParamByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(int(VarToInt(codigo)));
    qry_Notas.Open();
    if (fornecedor && EmEdicao(Titulos)) CopiarDadosBancarios();
}

void TfrmLanContasPagar::CopiarDadosBancarios() {
    const QVariant codigo = Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).Value();
    TFornecedores fornecedores(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    const bool achou = !VarIsNull(codigo) && fornecedores.FindByKey(codigo);
    const auto valor = [achou](const QString& Texto) {
        return achou && !Texto.isEmpty() ? QVariant(Texto) : QVariant();
    };
    Titulos.FieldByName(QStringLiteral("BANCO")).SetValue(valor(achou ? fornecedores.GetCodBanco() : QString()));
    Titulos.FieldByName(QStringLiteral("AGENCIA")).SetValue(valor(achou ? fornecedores.GetAgencia() : QString()));
    Titulos.FieldByName(QStringLiteral("CONTA_NO")).SetValue(valor(achou ? fornecedores.GetConta() : QString()));
    const QString banco = Titulos.FieldByName(QStringLiteral("BANCO")).AsString().trimmed();
    TBancos bancos(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    lblNomeBanco->setText(!banco.isEmpty() && bancos.FindByKey(banco) ? bancos.GetDescricao() : QString());
}

void TfrmLanContasPagar::spdFindFornClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    if (!EmEdicao(Titulos)) Titulos.Edit();
    Titulos.FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanContasPagar::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == dbeResponsavel) {
        Key = 0;
        spdFindFornClick();
        return;
    }
    TfrmLanTitulos::FormKeyDown(Key, Shift);
}
