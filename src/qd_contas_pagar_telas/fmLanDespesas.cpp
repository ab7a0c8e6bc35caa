#include "fmLanDespesas.h"

#include "dmDespesas.h"
#include "fmDlgPesquisaDespesas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCategoria.h>
#include <fmDlgPesquisaCentroCustos.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgSelecionaDesc_Padrao.h>
#include <frLancarChequesCompleto.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmLanDespesas_impl {

// The kinds of the payable titles but "A Faturar"; Cheque stays first, where
// the frame looks for it.
const struct {
    const char* Item;
    const char* Codigo;
} TiposDoc[] = {{"Cheque", "C"},   {"Duplicata", "D"}, {"Cartão", "T"},        {"Boleto", "B"},   {"Depósito", "P"},
                {"Carteira", "E"}, {"Convênio", "V"},  {"Vale", "L"},          {"Outro", "O"},    {"Fatura", "0"},
                {"DARF", "1"},     {"DAE", "2"},       {"DAS", "3"},           {"DAM", "4"},      {"Contra-Cheque", "H"},
                {"Carnê", "N"},    {"Pix", "X"}};

constexpr int PaginaPagarHoje = 0;
constexpr int PaginaAgendar = 1;
constexpr int MaximoLetras = 26;
const char* const ChaveInclusaoAuto = "despesas.inclusao_auto";

TSpeedButton* NovaPesquisa(QWidget* Pai, const char* Nome, const QString& Dica) {
    auto* b = new TSpeedButton(Pai, QLatin1String(Nome));
    b->SetFlat(true);
    b->setToolTip(Dica);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

TDBEdit* NovoCampo(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo, int Largura,
                   bool Leitura = false) {
    auto* e = new TDBEdit(Pai, QLatin1String(Nome));
    e->SetDataSource(&Fonte);
    e->SetDataField(QLatin1String(Campo));
    if (Largura > 0) e->setFixedWidth(Largura);
    if (Leitura) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

void Rotular(QGridLayout* G, QWidget* Pai, const QString& Texto, QWidget* Controle, int Linha, int Coluna,
             int Colunas = 1) {
    auto* l = new QLabel(Texto, Pai);
    l->setBuddy(Controle);
    G->addWidget(l, Linha, Coluna, 1, Colunas);
}

}  // namespace fmLanDespesas_impl

using namespace fmLanDespesas_impl;

QString TfrmLanDespesas::CodigoTipoDoc(int Indice) {
    if (Indice < 0 || Indice >= int(std::size(TiposDoc)))
        throw uAppCore::EValidationError(QStringLiteral("Informe o tipo de documento e tente novamente"));
    return QLatin1String(TiposDoc[Indice].Codigo);
}

int TfrmLanDespesas::IndiceTipoDoc(const QString& Codigo) {
    for (int i = 0; i < int(std::size(TiposDoc)); ++i)
        if (Codigo == QLatin1String(TiposDoc[i].Codigo)) return i;
    return -1;
}

QString TfrmLanDespesas::Desdobramento(int N, bool Numerico) {
    if (Numerico) return QString::number(N);
    Assert(N >= 1 && N <= MaximoLetras, QStringLiteral("Instalment %1 has no letter").arg(N));
    return QString(QChar(u'A' + N - 1));
}

TfrmLanDespesas::TfrmLanDespesas(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do; the option outlives the form in the station settings.
TfrmLanDespesas::~TfrmLanDespesas() {
    Guard([this] { GetLocalConfig().GravarBool(QLatin1String(ChaveInclusaoAuto), chkInclusaoAuto->isChecked()); });
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    dlcbContas->SetListSource(nullptr);
    delete FDespesas;
}

void TfrmLanDespesas::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanDespesas"));
    SetCaption(QString::fromUtf8("Lançamento de Despesas"));
    SetClientSize(860, 640);
    SetChavePrograma(QStringLiteral("LAN_DESPESAS"));

    auto* painel = new QWidget(this);
    auto* vertical = new QVBoxLayout(painel);
    vertical->setContentsMargins(16, 12, 16, 12);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);

    edtNumero = new TztEdit(painel, QStringLiteral("edtNumero"));
    edtNumero->SetOptions(foNumeric);
    edtNumero->SetMaxLength(10);
    edtNumero->setFixedWidth(100);
    spdFindNumero = NovaPesquisa(painel, "spdFindNumero", QStringLiteral("Pesquisar despesas (F3)"));
    edtDataMov = NovoCampo(painel, "edtDataMov", DSDados, "DH_MOV", 100);
    edtMesCompetencia = NovoCampo(painel, "edtMesCompetencia", DSDados, "MES", 32);
    edtAnoCompetencia = NovoCampo(painel, "edtAnoCompetencia", DSDados, "ANO", 48);
    btnCompetenciaAcima = new QToolButton(painel);
    btnCompetenciaAcima->setObjectName(QStringLiteral("btnCompetenciaAcima"));
    btnCompetenciaAcima->setArrowType(Qt::UpArrow);
    btnCompetenciaAcima->setFixedSize(18, 12);
    btnCompetenciaAbaixo = new QToolButton(painel);
    btnCompetenciaAbaixo->setObjectName(QStringLiteral("btnCompetenciaAbaixo"));
    btnCompetenciaAbaixo->setArrowType(Qt::DownArrow);
    btnCompetenciaAbaixo->setFixedSize(18, 12);
    for (QToolButton* b : {btnCompetenciaAcima, btnCompetenciaAbaixo}) b->setFocusPolicy(Qt::NoFocus);
    auto* competencia = new QHBoxLayout;
    competencia->setSpacing(2);
    competencia->addWidget(edtMesCompetencia);
    competencia->addWidget(new QLabel(QStringLiteral("/"), painel));
    competencia->addWidget(edtAnoCompetencia);
    auto* seta = new QVBoxLayout;
    seta->setSpacing(0);
    seta->addWidget(btnCompetenciaAcima);
    seta->addWidget(btnCompetenciaAbaixo);
    competencia->addLayout(seta);
    competencia->addStretch(1);

    auto* numero = new QHBoxLayout;
    numero->setSpacing(2);
    numero->addWidget(edtNumero);
    numero->addWidget(spdFindNumero);
    numero->addStretch(1);
    Rotular(g, painel, QString::fromUtf8("Número"), edtNumero, 0, 0);
    Rotular(g, painel, QStringLiteral("Data Mov."), edtDataMov, 0, 1);
    Rotular(g, painel, QString::fromUtf8("Competência"), edtMesCompetencia, 0, 2);
    g->addLayout(numero, 1, 0);
    g->addWidget(edtDataMov, 1, 1);
    g->addLayout(competencia, 1, 2);

    edtDescricao = NovoCampo(painel, "edtDescricao", DSDados, "DESCRICAO", 0);
    edtDescricao->SetMaxLength(60);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    Rotular(g, painel, QString::fromUtf8("Descrição"), edtDescricao, 2, 0, 4);
    g->addWidget(edtDescricao, 3, 0, 1, 4);
    memObservacoes = new TDBMemo(painel, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    memObservacoes->setFixedHeight(52);
    memObservacoes->setToolTip(QStringLiteral("F3 para escolher uma descrição padrão"));
    Rotular(g, painel, QString::fromUtf8("Observações"), memObservacoes, 4, 0, 4);
    g->addWidget(memObservacoes, 5, 0, 1, 4);

    edtNumDoc = NovoCampo(painel, "edtNumDoc", DSDados, "NUM_DOC", 330);
    edtNumDoc->SetMaxLength(44);
    edtValor = NovoCampo(painel, "edtValor", DSDados, "VALOR", 120);
    edtValor->setAlignment(Qt::AlignRight);
    Rotular(g, painel, QString::fromUtf8("Nº Documento"), edtNumDoc, 6, 0);
    Rotular(g, painel, QStringLiteral("Valor"), edtValor, 6, 1);
    g->addWidget(edtNumDoc, 7, 0);
    g->addWidget(edtValor, 7, 1);

    const struct {
        const char* Rotulo;
        TDBEdit** Codigo;
        const char* NomeCodigo;
        const char* CampoCodigo;
        TSpeedButton** Busca;
        const char* NomeBusca;
        TDBEdit** Descricao;
        const char* NomeDescricao;
        const char* CampoDescricao;
    } chaves[] = {
        {"Centro de custo:", &edtCodCentroCusto, "edtCodCentroCusto", "COD_CENTRO_CUSTOS", &spdFindCentroCusto,
         "spdFindCentroCusto", &edtDescrCentroCusto, "edtDescrCentroCusto", "DESCR_CENTRO_CUSTOS"},
        {"Categoria:", &edtCodCategoria, "edtCodCategoria", "CATEGORIA_ID", &spdFindCategoria, "spdFindCategoria",
         &edtDescrCategoria, "edtDescrCategoria", "DESCR_CATEGORIA"},
        {"Pagar para:", &edtCodFornecedor, "edtCodFornecedor", "FORNECEDOR_ID", &spdFindFornecedor,
         "spdFindFornecedor", &edtNomeFornecedor, "edtNomeFornecedor", "NOME_FORNECEDOR"},
    };
    auto* gc = new QGridLayout;
    gc->setHorizontalSpacing(6);
    int linha = 0;
    for (const auto& c : chaves) {
        *c.Codigo = NovoCampo(painel, c.NomeCodigo, DSDados, c.CampoCodigo, 70);
        InstalarFiltro(*c.Codigo, &TfrmToolBarForm::SomenteNumerosKeyPress);
        *c.Busca = NovaPesquisa(painel, c.NomeBusca, QStringLiteral("Pesquisar (F3)"));
        *c.Descricao = NovoCampo(painel, c.NomeDescricao, DSDados, c.CampoDescricao, 0, true);
        Rotular(gc, painel, QString::fromUtf8(c.Rotulo), *c.Codigo, linha, 0);
        gc->addWidget(*c.Codigo, linha, 1);
        gc->addWidget(*c.Busca, linha, 2);
        gc->addWidget(*c.Descricao, linha, 3);
        ++linha;
    }
    gc->setColumnStretch(3, 1);
    g->addLayout(gc, 8, 0, 1, 4);
    g->setColumnStretch(3, 1);
    vertical->addLayout(g);

    CriarPagamento(painel);
    vertical->addWidget(pgcPagamento, 1);
    chkInclusaoAuto = new QCheckBox(QString::fromUtf8("&Inclusão Automática"), painel);
    chkInclusaoAuto->setObjectName(QStringLiteral("chkInclusaoAuto"));
    chkInclusaoAuto->setVisible(false);
    AdicionarAoCorpo(painel);

    DSDados.OnDataChange = [this](QObject*, TField* Campo) { Guard([&] { DSDadosDataChange(Campo); }); };
    Ligar(edtNumero, &TztCustomEdit::Exit, this, &TfrmLanDespesas::edtNumeroExit);
    Ligar(spdFindNumero, &QToolButton::clicked, this, &TfrmLanDespesas::spdFindNumeroClick);
    Ligar(spdFindFornecedor, &QToolButton::clicked, this, &TfrmLanDespesas::spdFindFornecedorClick);
    Ligar(spdFindCategoria, &QToolButton::clicked, this, &TfrmLanDespesas::spdFindCategoriaClick);
    Ligar(spdFindCentroCusto, &QToolButton::clicked, this, &TfrmLanDespesas::spdFindCentroCustoClick);
    Ligar(btnCompetenciaAcima, &QToolButton::clicked, this, [this] {
        EditarDespesa();
        FDespesas->MesSeguinte();
    });
    Ligar(btnCompetenciaAbaixo, &QToolButton::clicked, this, [this] {
        EditarDespesa();
        FDespesas->MesAnterior();
    });
}

void TfrmLanDespesas::CriarPagamento(QWidget* Pai) {
    auto* escolha = new QHBoxLayout;
    cboPagamento = new QComboBox(Pai);
    cboPagamento->setObjectName(QStringLiteral("cboPagamento"));
    cboPagamento->addItems({QStringLiteral("Pagar Hoje"), QStringLiteral("Agendar para")});
    auto* rotulo = new QLabel(QStringLiteral("Pagamento"), Pai);
    rotulo->setBuddy(cboPagamento);
    escolha->addWidget(rotulo);
    escolha->addWidget(cboPagamento);
    escolha->addStretch(1);
    static_cast<QVBoxLayout*>(Pai->layout())->addLayout(escolha);

    pgcPagamento = new QStackedWidget(Pai);
    pgcPagamento->setObjectName(QStringLiteral("pgcPagamento"));
    tbsPagarHoje = new QWidget(pgcPagamento);
    tbsPagarHoje->setObjectName(QStringLiteral("tbsPagarHoje"));
    auto* hoje = new QVBoxLayout(tbsPagarHoje);
    hoje->setContentsMargins(0, 8, 0, 0);
    dlcbContas = new TDBLookupComboBox(tbsPagarHoje, QStringLiteral("dlcbContas"));
    dlcbContas->SetKeyField(QStringLiteral("ID"));
    dlcbContas->SetListField(QStringLiteral("NOME"));
    dlcbContas->setMinimumWidth(360);
    auto* rConta = new QLabel(QStringLiteral("Informe a conta a ser debitada:"), tbsPagarHoje);
    rConta->setBuddy(dlcbContas);
    hoje->addWidget(rConta);
    hoje->addWidget(dlcbContas, 0, Qt::AlignLeft);
    hoje->addStretch(1);
    pgcPagamento->addWidget(tbsPagarHoje);

    tbsAgendar = new QWidget(pgcPagamento);
    tbsAgendar->setObjectName(QStringLiteral("tbsAgendar"));
    auto* agendar = new QVBoxLayout(tbsAgendar);
    agendar->setContentsMargins(0, 4, 0, 0);
    frmLancarCheques = new TfrmLancarChequesCompleto(tbsAgendar);
    agendar->addWidget(frmLancarCheques);
    pgcPagamento->addWidget(tbsAgendar);

    // This screen's captions and its own list of kinds over the frame's.
    frmLancarCheques->radGerarCheques->setText(QStringLiteral("Gerar Parcelas"));
    frmLancarCheques->radLancar->setText(QString::fromUtf8("Lançar Parcelas"));
    frmLancarCheques->btnGerarParcelas->setText(QStringLiteral("Gerar &Parcelas"));
    frmLancarCheques->lblBanco->setText(QStringLiteral("Banco"));
    frmLancarCheques->lblTipoDoc->setText(QStringLiteral("Tipo de Documento"));
    for (QLabel* l : frmLancarCheques->findChildren<QLabel*>()) {
        if (l->text() == u"Total Nota:") l->setText(QString::fromUtf8("Total à Pagar"));
        if (l->text() == u"Total Parcelado:") l->setText(QString::fromUtf8("Total Lançado"));
    }
    QComboBox* tipos = frmLancarCheques->cboTipoDoc;
    tipos->clear();
    for (const auto& t : TiposDoc) tipos->addItem(QString::fromUtf8(t.Item));
    tipos->setEnabled(true);
    frmLancarCheques->SemAgenteCobranca = true;
    frmLancarCheques->radGerarCheques->setChecked(true);

    Ligar(cboPagamento, &QComboBox::currentIndexChanged, this, &TfrmLanDespesas::cboPagamentoChange);
    Ligar(tipos, &QComboBox::currentIndexChanged, this, &TfrmLanDespesas::cboTipoDocChange);
}

// The object is bound before the base creation, which opens the screen's dataset.
void TfrmLanDespesas::FormCreate() {
    FDespesas = new TDespesas(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FDespesas);
    FDespesas->FindByKey(QVariant());
    DSDados.SetDataSet(&FDespesas->GetDataSet());
    QPixmap glifo;
    CarregarImagemDaBarra(24, glifo);
    for (TSpeedButton* b : {spdFindNumero, spdFindCentroCusto, spdFindCategoria, spdFindFornecedor}) b->SetGlyph(glifo);
    chkInclusaoAuto->setChecked(GetLocalConfig().LerBool(QLatin1String(ChaveInclusaoAuto), true));
    // The accounts that pay: the company's own, linked to nobody, of debit.
    const TDBContext ctx = FSessao ? FSessao->Contexto() : TDBContext::Compartilhado();
    qryContas.SetDatabase(ctx.Database);
    qryContas.SetTransaction(ctx.Transaction);
    qryContas.SQL().SetText(QStringLiteral(
        "select ID, NOME, NUMERO, SALDO from CONTAS where CLIENTE_ID is null and FORNECEDOR_ID is null and "
        "TIPO = 'D' and ACODEMPRESA = :acodempresa order by NOME"));
    qryContas.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    qryContas.Open();
    dsContas.SetDataSet(&qryContas);
    dlcbContas->SetListSource(&dsContas);
    dlcbContas->setCurrentIndex(-1);
    LimparParcelamento();
    pgcPagamento->setCurrentIndex(PaginaPagarHoje);
    TfrmCadDataSet::FormCreate();
}

bool TfrmLanDespesas::Agendado() const { return cboPagamento->currentIndex() == PaginaAgendar; }

void TfrmLanDespesas::cboPagamentoChange() {
    pgcPagamento->setCurrentIndex(Agendado() ? PaginaAgendar : PaginaPagarHoje);
}

// The frame's rule per kind: the cheque number for cheques only, branch and
// account for cheques and boletos; the cheque's fields come back whenever
// Cheque is chosen again.
void TfrmLanDespesas::cboTipoDocChange() {
    const int i = frmLancarCheques->cboTipoDoc->currentIndex();
    const QString codigo = i < 0 ? QString() : CodigoTipoDoc(i);
    const bool cheque = codigo == u"C";
    const bool boleto = codigo == u"B";
    frmLancarCheques->edtNumCheque->setVisible(cheque);
    frmLancarCheques->lblNumCheque->setVisible(cheque);
    frmLancarCheques->edtNumCheque->setEnabled(cheque);
    frmLancarCheques->edtAgencia->setEnabled(cheque || boleto);
    frmLancarCheques->edtConta->setEnabled(cheque || boleto);
}

void TfrmLanDespesas::LimparParcelamento() {
    frmLancarCheques->Reiniciar();
    frmLancarCheques->cboTipoDoc->setCurrentIndex(IndiceTipoDoc(QStringLiteral("O")));
    cboTipoDocChange();
    frmLancarCheques->edtQtdeDias->SetText(QStringLiteral("0"));
    frmLancarCheques->edtData->SetText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()));
    frmLancarCheques->edtValorCheque->SetAsFloat(0);
    frmLancarCheques->SetValorTotal(Currency());
    frmLancarCheques->SetValorParcelado(Currency());
    frmLancarCheques->AplicarModo();
}

void TfrmLanDespesas::DSDadosDataChange(TField* Campo) {
    TDataSet* d = DSDados.DataSet();
    if (!d || !d->Active()) return;
    if (!Campo || Campo->FieldName().compare(QLatin1String("VALOR"), Qt::CaseInsensitive) == 0)
        frmLancarCheques->SetValorTotal(d->IsEmpty() ? Currency() : FDespesas->GetValor());
    if (!Campo || Campo->FieldName().compare(QLatin1String("DH_MOV"), Qt::CaseInsensitive) == 0) {
        TField& mov = d->FieldByName(QStringLiteral("DH_MOV"));
        frmLancarCheques->DataTransacao = mov.IsNull() ? QVariant() : QVariant::fromValue(mov.AsDateTime());
    }
}

void TfrmLanDespesas::HabilitarFixos(bool Habilitar) {
    for (QWidget* w : std::initializer_list<QWidget*>{edtValor, edtDataMov, edtMesCompetencia, edtAnoCompetencia,
                                                      btnCompetenciaAcima, btnCompetenciaAbaixo, edtCodFornecedor,
                                                      spdFindFornecedor, cboPagamento, dlcbContas, frmLancarCheques})
        w->setEnabled(Habilitar);
}

void TfrmLanDespesas::LiberarNumero(bool Limpar) {
    if (Limpar) edtNumero->clear();
    edtNumero->setEnabled(true);
    spdFindNumero->setEnabled(true);
    edtNumero->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDespesas::EditarDespesa() {
    TDataSet& d = FDespesas->GetDataSet();
    if (!EmEdicao(d)) d.Edit();
}

void TfrmLanDespesas::MostrarConta(const QVariant& ContaID) {
    int linha = -1;
    if (!VarIsNull(ContaID) && qryContas.Active()) {
        int i = 0;
        for (qryContas.First(); !qryContas.Eof() && linha < 0; qryContas.Next(), ++i)
            if (qryContas.FieldByName(QStringLiteral("ID")).AsInteger() == VarToStr(ContaID).toInt()) linha = i;
    }
    dlcbContas->setCurrentIndex(linha);
}

void TfrmLanDespesas::Incluir() {
    FNova = true;
    FDespesas->Insert();
    edtNumero->setEnabled(false);
    spdFindNumero->setEnabled(false);
    edtNumero->SetText(QStringLiteral("(Auto)"));
    HabilitarFixos(true);
    LimparParcelamento();
    dlcbContas->setCurrentIndex(-1);
    cboPagamento->setCurrentIndex(PaginaPagarHoje);
    frmLancarCheques->dbgCheques->setStyleSheet(QString());
    edtDescricao->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDespesas::ValidarLancamento() {
    const auto recusar = [](const char* Mensagem) { throw uAppCore::EValidationError(QString::fromUtf8(Mensagem)); };
    TDataSet& d = FDespesas->GetDataSet();
    if (d.FieldByName(QStringLiteral("CATEGORIA_ID")).IsNull()) recusar("Informe uma categoria e tente novamente");
    if (d.FieldByName(QStringLiteral("CENTRO_CUSTO_ID")).IsNull())
        recusar("Informe um centro de custo e tente novamente");
    if (!Agendado()) {
        if (VarIsNull(dlcbContas->KeyValue())) recusar("Informe a conta a ser debitada e tente novamente");
        return;
    }
    if (d.FieldByName(QStringLiteral("FORNECEDOR_ID")).IsNull()) recusar("Informe um fornecedor e tente novamente");
    if (frmLancarCheques->cboTipoDoc->currentIndex() < 0) recusar("Informe o tipo de documento e tente novamente");
    TDataSet& parcelas = frmLancarCheques->cdsCheques;
    if (parcelas.IsEmpty()) recusar("O contas a pagar não foi informado. Verifique e tente novamente");
    const Currency lancado = frmLancarCheques->GetValorParcelado();
    if (lancado == Currency()) recusar("As parcelas não foram geradas. Verifique e tente novamente.");
    // A thousandth of a real is within the tolerance.
    const Currency diferenca = lancado - FDespesas->GetValor();
    if (diferenca > Currency(0.001) || diferenca < Currency(-0.001))
        recusar("O total parcelado não corresponde ao valor da despesa. Verifique e tente novamente");
    // Letters run from A to Z only; a 27th instalment would repeat a suffix
    // of the same document.
    if (FNova && !GetLocalConfig().GetDesdobramentoNumerico() && parcelas.RecordCount() > MaximoLetras)
        throw uAppCore::EValidationError(
            QStringLiteral("Com o desdobramento em letras são permitidas no máximo %1 parcelas. Verifique e tente "
                           "novamente")
                .arg(MaximoLetras));
}

void TfrmLanDespesas::CopiarParcelas() {
    TClientDataSet& destino = FDespesas->GetCheques();
    // What a refused save left here goes: the frame's rows are the instalments.
    while (!destino.IsEmpty()) destino.Delete();
    TClientDataSet& origem = frmLancarCheques->cdsCheques;
    const QString tipo = CodigoTipoDoc(frmLancarCheques->cboTipoDoc->currentIndex());
    const QVariant banco = frmLancarCheques->GetBanco();
    const QVariant categoria = FDespesas->GetDataSet().FieldByName(QStringLiteral("CATEGORIA_ID")).Value();
    const bool numerico = GetLocalConfig().GetDesdobramentoNumerico();
    const auto o = [&origem](const char* Campo) -> TField& { return origem.FieldByName(QLatin1String(Campo)); };
    const auto d = [&destino](const char* Campo) -> TField& { return destino.FieldByName(QLatin1String(Campo)); };
    origem.DisableControls();
    const auto religar = qScopeGuard([&origem] { origem.EnableControls(); });
    int n = 0;
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        d("DIAS").SetAsInteger(o("Dias").AsInteger());
        d("TIPO_DOC").SetAsString(tipo);
        d("BANCO").SetValue(VarIsNull(banco) ? QVariant() : QVariant(VarToStr(banco)));
        d("AGENCIA").SetAsString(o("Agencia").AsString());
        d("CHEQUE_NO").SetAsString(o("Cheque").AsString());
        d("CONTA_NO").SetAsString(o("Conta").AsString());
        d("CATEGORIA_ID").SetValue(categoria);
        d("DESDOBRAMENTO").SetAsString(Desdobramento(++n, numerico));
        d("DT_EMISSAO").SetAsDateTime(o("DataEmissao").AsDateTime());
        d("DT_VENCTO").SetAsDateTime(o("DataVencimento").AsDateTime());
        d("VALOR").SetAsCurrency(o("Valor").AsCurrency());
        destino.Post();
    }
}

void TfrmLanDespesas::Gravar() {
    ValidarLancamento();
    TDataSet& d = FDespesas->GetDataSet();
    if (FNova) {
        EditarDespesa();
        if (Agendado()) {
            FDespesas->SetContaID(QVariant());
            d.Post();
            CopiarParcelas();
        } else {
            FDespesas->SetContaID(dlcbContas->KeyValue());
        }
    }
    if (!AplicarObjeto()) return;
    FNova = false;
    edtNumero->SetText(d.FieldByName(QStringLiteral("NUMERO")).DisplayText());
    LiberarNumero(false);
    LimparParcelamento();
    MessageBox(QStringLiteral("Registro salvo com sucesso"), QString::fromUtf8("Lançamento de despesas"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmLanDespesas::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir o registro?"), QString::fromUtf8("Exclusão"))) return;
    FDespesas->Delete();
    if (!AplicarObjeto()) return;
    LiberarNumero(true);
    LimparParcelamento();
}

void TfrmLanDespesas::Cancelar() {
    if (!Confirmar(QString::fromUtf8("Quer realmente cancelar as alterações?"), QString::fromUtf8("Alteração"))) return;
    TfrmCadDataSet::Cancelar();
    FNova = false;
    LiberarNumero(true);
    LimparParcelamento();
    FDespesas->FindByKey(QVariant());
}

void TfrmLanDespesas::edtNumeroExit() {
    HabilitarFixos(false);
    cboPagamento->setCurrentIndex(PaginaPagarHoje);
    LimparParcelamento();
    dlcbContas->setCurrentIndex(-1);
    TDataSet& d = FDespesas->GetDataSet();
    if (d.State() == dsInsert) return;
    const QString numero = edtNumero->Text().trimmed();
    if (numero.isEmpty()) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    if (!FDespesas->FindByKey(numero)) {
        frmLancarCheques->dbgCheques->setStyleSheet(QString());
        MostrarAviso(QString::fromUtf8("Registro não encontrado"));
        edtNumero->setFocus(Qt::OtherFocusReason);
        return;
    }
    edtNumero->SetText(d.FieldByName(QStringLiteral("NUMERO")).DisplayText());
    MostrarConta(FDespesas->GetContaID());
    frmLancarCheques->dbgCheques->setStyleSheet(QStringLiteral("background-color: #d3d3d3;"));
    MostrarParcelas();
}

// The stored instalments as the frame shows them; read only.
void TfrmLanDespesas::MostrarParcelas() {
    TClientDataSet& parcelas = FDespesas->GetCheques();
    if (parcelas.IsEmpty()) return;
    cboPagamento->setCurrentIndex(PaginaAgendar);
    const int tipo = IndiceTipoDoc(parcelas.FieldByName(QStringLiteral("TIPO_DOC")).AsString().trimmed());
    if (tipo >= 0) frmLancarCheques->cboTipoDoc->setCurrentIndex(tipo);
    TClientDataSet& grade = frmLancarCheques->cdsCheques;
    Currency soma;
    TClientDataSet copia;
    copia.CloneCursor(parcelas, true);
    const auto p = [&copia](const char* Campo) -> TField& { return copia.FieldByName(QLatin1String(Campo)); };
    for (copia.First(); !copia.Eof(); copia.Next()) {
        grade.Append();
        grade.FieldByName(QStringLiteral("DataEmissao")).SetAsDateTime(p("DT_EMISSAO").AsDateTime());
        grade.FieldByName(QStringLiteral("DataVencimento")).SetAsDateTime(p("DT_VENCTO").AsDateTime());
        grade.FieldByName(QStringLiteral("Valor")).SetAsCurrency(p("VALOR").AsCurrency());
        grade.FieldByName(QStringLiteral("Agencia")).SetAsString(p("AGENCIA").AsString());
        grade.FieldByName(QStringLiteral("Conta")).SetAsString(p("CONTA_NO").AsString());
        grade.FieldByName(QStringLiteral("Cheque")).SetAsString(p("CHEQUE_NO").AsString());
        grade.Post();
        soma = soma + p("VALOR").AsCurrency();
    }
    frmLancarCheques->SetValorParcelado(soma);
}

void TfrmLanDespesas::spdFindNumeroClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaDespesas::Pesquisar(dados)) return;
    edtNumero->SetText(QStringLiteral("%1").arg(dados->GetInteger(QStringLiteral("numero")), 10, 10, QLatin1Char('0')));
    edtNumero->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDespesas::spdFindFornecedorClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    EditarDespesa();
    FDespesas->SetFornecedorID(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanDespesas::spdFindCategoriaClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCategoria::Pesquisar(dados)) return;
    EditarDespesa();
    FDespesas->SetCategoriaID(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanDespesas::spdFindCentroCustoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCentroCustos::Pesquisar(dados)) return;
    EditarDespesa();
    FDespesas->SetCodCentroCustos(dados->GetInteger(QStringLiteral("codigo")));
}

void TfrmLanDespesas::PesquisarObservacoes() {
    QString texto = FDespesas->GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).AsString();
    if (!TfrmDlgSelecionaDesc_Padrao::AcrescentarTextos(QStringLiteral("CP"), texto)) return;
    EditarDespesa();
    FDespesas->GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(texto);
}

void TfrmLanDespesas::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* ativo = ActiveControl();
    if (Key == VK_RETURN && ativo == memObservacoes) {
        focusNextChild();
        Key = 0;
        return;
    }
    if ((Key == VK_UP || Key == VK_DOWN) && !(Shift & ssShift) &&
        (ativo == edtMesCompetencia || ativo == edtAnoCompetencia) && edtMesCompetencia->isEnabled()) {
        EditarDespesa();
        const bool acima = Key == VK_UP;
        if (ativo == edtMesCompetencia)
            acima ? FDespesas->MesSeguinte() : FDespesas->MesAnterior();
        else
            acima ? FDespesas->AnoSeguinte() : FDespesas->AnoAnterior();
        Key = 0;
        return;
    }
    if (Key == VK_F3 && Shift == 0) {
        const std::pair<QWidget*, void (TfrmLanDespesas::*)()> pesquisas[] = {
            {edtNumero, &TfrmLanDespesas::spdFindNumeroClick},
            {edtCodFornecedor, &TfrmLanDespesas::spdFindFornecedorClick},
            {edtCodCategoria, &TfrmLanDespesas::spdFindCategoriaClick},
            {edtCodCentroCusto, &TfrmLanDespesas::spdFindCentroCustoClick},
            {memObservacoes, &TfrmLanDespesas::PesquisarObservacoes}};
        for (const auto& [controle, pesquisa] : pesquisas)
            if (ativo == controle) {
                (this->*pesquisa)();
                Key = 0;
                return;
            }
    }
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}
