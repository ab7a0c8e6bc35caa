#include "fmCadNCM.h"

#include "fmDlgCadNCMSimplificado.h"
#include "fmDlgPesquisaCodigoNCM.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmNCM.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace fmCadNCM_impl {

// The state FCP boxes, by region, as the screen groups them.
const struct {
    const char* Titulo;
    const char* UFs;
} Regioes[] = {
    {"Alíquota FCP (Região Nordeste)", "CE PI MA PE RN AL SE PB BA"},
    {"Alíquota FCP (Região Centro-Oeste)", "MT MS GO DF"},
    {"Alíquota FCP (Região Norte)", "RR AP PA AM AC RO TO"},
    {"Alíquota FCP (Região Sudeste)", "MG ES SP RJ"},
    {"Alíquota FCP (Região Sull)", "PR SC RS"},
};

const QColor CorJanela(Qt::white);
const QColor CorDesabilitada(192, 192, 192);  // silver

QLabel* Rotulo(QWidget* Pai, const QString& Texto, QWidget* Controle) {
    auto* rotulo = new QLabel(Texto, Pai);
    rotulo->setBuddy(Controle);
    return rotulo;
}

}  // namespace fmCadNCM_impl

TfrmCadNCM::TfrmCadNCM(QWidget* Owner) : TfrmCad2Flds(Owner) { CriarComponentes(); }

// The object's queries run on the form's session, which goes before the
// form's children do.
TfrmCadNCM::~TfrmCadNCM() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
    DSCSTSaida.SetDataSet(nullptr);
    DSCSTEntrada.SetDataSet(nullptr);
    DSCSTIbsCbs.SetDataSet(nullptr);
    delete FNCM;
}

TDBEdit* TfrmCadNCM::NovoEdit(QWidget* Pai, const char* Nome, const char* Campo, int Largura, bool Percentual) {
    auto* edit = new TDBEdit(Pai, QLatin1String(Nome));
    edit->SetDataSource(&DSDados);
    edit->SetDataField(QLatin1String(Campo));
    edit->setFixedWidth(Largura);
    if (Percentual) InstalarFiltro(edit, &TfrmToolBarForm::PercentualKeyPress);
    return edit;
}

TDBLookupComboBox* TfrmCadNCM::NovaLista(QWidget* Pai, const char* Nome, const char* Campo, TDataSource& Lista) {
    auto* lista = new TDBLookupComboBox(Pai, QLatin1String(Nome));
    lista->SetListSource(&Lista);
    lista->SetKeyField(QStringLiteral("CODIGO"));
    lista->SetListField(QStringLiteral("TEXTO"));
    lista->SetDataSource(&DSDados);
    lista->SetDataField(QLatin1String(Campo));
    lista->setMinimumWidth(420);
    lista->setMaxVisibleItems(16);
    return lista;
}

void TfrmCadNCM::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadNCM"));
    SetCaption(QStringLiteral("Cadastro de NCM"));
    SetChavePrograma(QStringLiteral("TABELA_NCM"));
    SetClientSize(860, 640);
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetAcceptChars(QStringLiteral("-"));
    edtCodigo->SetMaxLength(10);
    edtCodigo->setFixedWidth(95);
    edtCodigo->setToolTip(QStringLiteral("Código NCM: 99, 99999999 ou 99999999-9"));
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->setFixedWidth(560);
    MaiusculasAoDigitar(*edtDescricao);

    pgcPaginas = new QTabWidget(this);
    pgcPaginas->setObjectName(QStringLiteral("pgcPaginas"));
    tabEntrada = CriarEntrada();
    tabSaida = CriarSaida();
    tabReforma = CriarReforma();
    pgcPaginas->addTab(tabEntrada, QStringLiteral("Entrada"));
    pgcPaginas->addTab(tabSaida, QString::fromUtf8("Saída"));
    pgcPaginas->addTab(tabReforma, QString::fromUtf8("Reforma Tributária"));
    pgcPaginas->setCurrentWidget(tabSaida);
    auto* painel = new QWidget(this);
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(16, 0, 16, 16);
    v->addWidget(pgcPaginas);
    AdicionarAoCorpo(painel);

    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
    Ligar(edtCSTPis, &QLineEdit::textChanged, this, [this] { AtualizarNatureza(edtCSTPis, edtNatReceitaPis); });
    Ligar(edtCSTCofins, &QLineEdit::textChanged, this,
          [this] { AtualizarNatureza(edtCSTCofins, edtNatReceitaCofins); });
    actImprimir->OnExecute = [this](TAction&) { actImprimirExecute(); };
}

QWidget* TfrmCadNCM::CriarEntrada() {
    using fmCadNCM_impl::Rotulo;
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    edtCSTPisEntrada = NovoEdit(pagina, "edtCSTPisEntrada", "CODIGO_CST_PIS_ENTRADA", 35);
    dlcbCSTPisEntrada = NovaLista(pagina, "dlcbCSTPisEntrada", "CODIGO_CST_PIS_ENTRADA", DSCSTEntrada);
    edtCSTCofinsEntrada = NovoEdit(pagina, "edtCSTCofinsEntrada", "CODIGO_CST_COFINS_ENTRADA", 35);
    dlcbCSTCofinsEntrada = NovaLista(pagina, "dlcbCSTCofinsEntrada", "CODIGO_CST_COFINS_ENTRADA", DSCSTEntrada);
    grade->addWidget(Rotulo(pagina, QStringLiteral("CST PIS:"), edtCSTPisEntrada), 0, 0);
    grade->addWidget(edtCSTPisEntrada, 0, 1);
    grade->addWidget(dlcbCSTPisEntrada, 0, 2);
    grade->addWidget(Rotulo(pagina, QStringLiteral("CST COFINS:"), edtCSTCofinsEntrada), 1, 0);
    grade->addWidget(edtCSTCofinsEntrada, 1, 1);
    grade->addWidget(dlcbCSTCofinsEntrada, 1, 2);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(2, 1);
    return pagina;
}

QWidget* TfrmCadNCM::CriarSaida() {
    using namespace fmCadNCM_impl;
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    auto* grade = new QGridLayout;
    v->addLayout(grade);
    edtCSTPis = NovoEdit(pagina, "edtCSTPis", "CODIGO_CST_PIS", 35);
    dlcbCSTPis = NovaLista(pagina, "dlcbCSTPis", "CODIGO_CST_PIS", DSCSTSaida);
    // The outbound COFINS boxes take any key, as they always did.
    edtCSTCofins = NovoEdit(pagina, "edtCSTCofins", "CODIGO_CST_COFINS", 35, false);
    dlcbCSTCofins = NovaLista(pagina, "dlcbCSTCofins", "CODIGO_CST_COFINS", DSCSTSaida);
    edtAliqPis = NovoEdit(pagina, "edtAliqPis", "PERC_PIS", 70);
    edtAliqCofins = NovoEdit(pagina, "edtAliqCofins", "PERC_COFINS", 70, false);
    edtCEST = NovoEdit(pagina, "edtCEST", "CEST", 70);
    edtMVAOriginal = NovoEdit(pagina, "edtMVAOriginal", "PERC_MVA_ORIGINAL", 70);
    edtAliqIPI = NovoEdit(pagina, "edtAliqIPI", "PERC_IPI", 70);
    edtNatReceitaPis = NovoEdit(pagina, "edtNatReceitaPis", "NAT_RECEITA_PIS", 50);
    edtNatReceitaCofins = NovoEdit(pagina, "edtNatReceitaCofins", "NAT_RECEITA_COFINS", 50);
    int linha = 0;
    auto par = [&](const char* Texto, QWidget* Codigo, QWidget* Lista) {
        grade->addWidget(Rotulo(pagina, QString::fromUtf8(Texto), Codigo), linha, 0);
        grade->addWidget(Codigo, linha, 1);
        if (Lista) grade->addWidget(Lista, linha, 2, 1, 3);
        ++linha;
    };
    par("CST PIS:", edtCSTPis, dlcbCSTPis);
    par("CST COFINS:", edtCSTCofins, dlcbCSTCofins);
    const struct {
        const char* Texto;
        TDBEdit* Edit;
    } colunaA[] = {{"Alíquota PIS:", edtAliqPis}, {"Alíquota COFINS:", edtAliqCofins}, {"CEST", edtCEST}},
      colunaB[] = {{"MVA Original:", edtMVAOriginal},
                   {"Alíquota IPI:", edtAliqIPI},
                   {"Natureza Receita PIS:", edtNatReceitaPis}};
    for (int i = 0; i < 3; ++i) {
        grade->addWidget(Rotulo(pagina, QString::fromUtf8(colunaA[i].Texto), colunaA[i].Edit), linha + i, 0);
        grade->addWidget(colunaA[i].Edit, linha + i, 1);
        grade->addWidget(Rotulo(pagina, QString::fromUtf8(colunaB[i].Texto), colunaB[i].Edit), linha + i, 3);
        grade->addWidget(colunaB[i].Edit, linha + i, 4);
    }
    grade->addWidget(Rotulo(pagina, QString::fromUtf8("Natureza Receita COFINS:"), edtNatReceitaCofins), linha + 3, 3);
    grade->addWidget(edtNatReceitaCofins, linha + 3, 4);
    grade->setColumnMinimumWidth(2, 40);
    grade->setColumnStretch(5, 1);

    auto* regioes = new QGridLayout;
    v->addLayout(regioes);
    int r = 0;
    for (const auto& regiao : Regioes) {
        auto* caixa = new QGroupBox(QString::fromUtf8(regiao.Titulo), pagina);
        auto* linhaUFs = new QGridLayout(caixa);
        int c = 0;
        for (const QString& uf : QString::fromLatin1(regiao.UFs).split(u' ')) {
            const QByteArray campo = "PERC_FCP_" + uf.toLatin1();
            const QByteArray nome = "edtFCP" + uf.toLatin1();
            TDBEdit* edit = NovoEdit(caixa, nome.constData(), campo.constData(), 55);
            edtFCP.insert(uf, edit);
            linhaUFs->addWidget(Rotulo(caixa, uf + u':', edit), c / 5, (c % 5) * 2);
            linhaUFs->addWidget(edit, c / 5, (c % 5) * 2 + 1);
            ++c;
        }
        regioes->addWidget(caixa, r / 2, r % 2);
        ++r;
    }
    v->addStretch(1);
    return pagina;
}

QWidget* TfrmCadNCM::CriarReforma() {
    using fmCadNCM_impl::Rotulo;
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    edtCSTIbsCbs = NovoEdit(pagina, "edtCSTIbsCbs", "CST_IBS_CBS", 45);
    dlcbCSTIbsCbs = NovaLista(pagina, "dlcbCSTIbsCbs", "CST_IBS_CBS", DSCSTIbsCbs);
    edtClassTrib = NovoEdit(pagina, "edtClassTrib", "CLASS_TRIB_IBS_CBS", 70);
    lblDescrClassTrib = new TDBText(pagina, QStringLiteral("lblDescrClassTrib"));
    lblDescrClassTrib->SetDataSource(&DSDados);
    lblDescrClassTrib->SetDataField(QStringLiteral("DESCR_CLASS_TRIB_IBS_CBS"));
    lblDescrClassTrib->setWordWrap(true);
    lblDescrClassTrib->setMinimumWidth(420);
    grade->addWidget(Rotulo(pagina, QStringLiteral("CST"), edtCSTIbsCbs), 0, 0);
    grade->addWidget(edtCSTIbsCbs, 0, 1);
    grade->addWidget(dlcbCSTIbsCbs, 0, 2);
    grade->addWidget(Rotulo(pagina, QStringLiteral("cClassTrib"), edtClassTrib), 1, 0);
    grade->addWidget(edtClassTrib, 1, 1);
    grade->addWidget(lblDescrClassTrib, 1, 2);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(2, 1);
    return pagina;
}

// The object is bound before the base creation, which opens the screen's
// dataset; the situation lists are read once.
void TfrmCadNCM::FormCreate() {
    FNCM = new TNCM(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FNCM);
    FNCM->FindByKey(-1);
    auto lista = [](const char* Sql, TDataSource& Fonte) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QLatin1String(Sql));
        q->Open();
        Fonte.SetDataSet(q->GetDataSet());
        return q;
    };
    FCSTSaida = lista("select codigo, codigo || ' - ' || descricao texto from cst_pis_cofins where (codigo between "
                      "'01' and '49') or (codigo = '99') order by codigo",
                      DSCSTSaida);
    FCSTEntrada = lista("select codigo, codigo || ' - ' || descricao texto from cst_pis_cofins where (codigo > "
                        "'49') order by codigo",
                        DSCSTEntrada);
    FCSTIbsCbs =
        lista("select codigo, codigo || ' - ' || descricao texto from tbl_cst_ibs_cbs order by codigo", DSCSTIbsCbs);
    DSDados.SetDataSet(&FNCM->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaCodigoNCM::Pesquisar);
    TfrmCad2Flds::FormCreate();
    AtualizarNatureza(edtCSTPis, edtNatReceitaPis);
    AtualizarNatureza(edtCSTCofins, edtNatReceitaCofins);
}

TfrmCadNCM* TfrmCadNCM::Exibir(const QString& Codigo) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("TABELA_NCM")))
        throw Exception(QStringLiteral("Acesso negado"));
    TfrmCadNCM* tela = TForm::Create<TfrmCadNCM>();
    tela->Show();
    if (tela->FNCM->FindByKey(Codigo)) {
        tela->edtCodigo->SetText(tela->FNCM->GetCodigo());
        tela->edtDescricao->setFocus(Qt::OtherFocusReason);
    }
    return tela;
}

void TfrmCadNCM::ExigirConsulta() const {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
}

// The NCM code is typed, never generated: the code edit stays open.
void TfrmCadNCM::Incluir() {
    FNCM->Insert();
    edtCodigo->setEnabled(true);
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadNCM::Gravar() {
    TDataSet& ds = FNCM->GetDataSet();
    if (ds.State() == dsInsert) ds.FieldByName(QStringLiteral("CODIGO")).SetAsString(edtCodigo->Text().trimmed());
    TfrmCad2Flds::Gravar();
    edtCodigo->SetText(ds.FieldByName(QStringLiteral("CODIGO")).AsString());
}

void TfrmCadNCM::Pesquisar() {
    ExigirConsulta();
    TfrmCad2Flds::Pesquisar();
}

void TfrmCadNCM::edtCodigoExit() {
    ExigirConsulta();
    TfrmCad2Flds::edtCodigoExit();
}

void TfrmCadNCM::DSDadosStateChange() {
    TfrmCad2Flds::DSDadosStateChange();
    TDataSet* ds = DadosVinculados();
    edtCodigo->setEnabled(!ds || !EmEdicao(*ds));
}

void TfrmCadNCM::DSDadosDataChange(TField* Field) {
    if (!Field) return;
    TDataSet& ds = FNCM->GetDataSet();
    const QString nome = Field->FieldName().toUpper();
    if (nome == u"CLASS_TRIB_IBS_CBS") {
        TField& descricao = ds.FieldByName(QStringLiteral("DESCR_CLASS_TRIB_IBS_CBS"));
        const QString codigo = Field->AsString().trimmed();
        if (codigo.isEmpty()) {
            descricao.Clear();
            return;
        }
        auto classificacao = std::make_unique<TClassTribIbsCbs>();
        if (classificacao->FindByKey(codigo)) {
            if (!EmEdicao(ds)) ds.Edit();
            descricao.SetAsString(classificacao->GetDescricao());
        } else {
            descricao.SetAsString(QString::fromUtf8("(NÃO CADASTRADO)"));
        }
    } else if (nome == u"CODIGO" && !Field->AsString().isEmpty()) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select descricao from tabela_ncm where codigo = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsString(Field->AsString());
        q->Open();
        const QString descricao = q->IsEmpty() ? QString() : q->Fields()[0].AsString();
        if (!descricao.isEmpty()) ds.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(descricao);
    }
}

void TfrmCadNCM::AtualizarNatureza(TDBEdit* CST, TDBEdit* Natureza) {
    using namespace fmCadNCM_impl;
    const bool exige = TNCM::CSTExigeNaturezaReceita(CST->Text());
    Natureza->setEnabled(exige);
    Natureza->SetColor(exige ? CorJanela : CorDesabilitada);
    if (exige) return;
    TDataSet* ds = DadosVinculados();
    if (ds && EmEdicao(*ds) && Natureza->Field() && !Natureza->Field()->IsNull()) Natureza->Field()->Clear();
    Natureza->SetText(QString());
}

// Printing asks for its right and prints nothing: the NCM listing is a
// report of its own.
void TfrmCadNCM::actImprimirExecute() { ExigirDireitoDoPrograma(&TPermissoes::PodeImprimir); }
