#include "fmCadClientes.h"

#include "dmClientesMD.h"
#include "dmGruposClientes.h"
#include "fmDlgAprovCred.h"
#include "fmDlgJpegPreview.h"
#include "fmDlgPesquisaBanco.h"
#include "fmDlgPesquisaConta.h"
#include "fmDlgPesquisaFormasPgto.h"
#include "fmDlgPesquisaGruposClientes.h"
#include "fmDlgPesquisaPerfisPgto.h"
#include "fmDlgPropConta.h"
#include "repFichaCliente.h"

#include <CustomEdit.h>
#include <KitConsultaCNPJ.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <uGravacaoNaSessao.h>
#include <Variants.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConfig.h>
#include <dmContas.h>
#include <dmImageLists.h>
#include <dmFornecedores.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgConsultaSituacaoCliente.h>
#include <fmDlgPesquisaCEP.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaVendedor.h>
#include <fmDlgValidacaoCEP.h>
#include <frEndereco.h>
#include <uAppCoreImagens.h>
#include <uAppCoreValidadores.h>
#include <uArquivosTemporarios.h>
#include <Servicos.h>
#include <uQD_Proc.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace fmCadClientes_impl {

constexpr qint64 LimiteAnexo = 2097152;  // 2 MB
const char* const Tipos = "N,C,Q";

[[noreturn]] void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

// A question answered "Não" ends the action silently.
void Perguntar(const QString& Texto, const QString& Titulo) {
    if (MessageBox(Texto, Titulo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) Abort();
}

bool Pode(bool (TPermissoes::*Teste)(const QString&) const, const char* Chave) {
    return UsuarioLogado && (UsuarioLogado->Permissoes().*Teste)(QLatin1String(Chave));
}

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

// A grid of label-editor pairs on a tab.
class TGrade {
public:
    explicit TGrade(QWidget* Aba) : FAba(Aba), FGrade(new QGridLayout(Aba)) {
        FGrade->setContentsMargins(12, 12, 12, 12);
        FGrade->setHorizontalSpacing(8);
        FGrade->setVerticalSpacing(4);
    }
    template <class T>
    T* Por(const QString& Rotulo, T* Editor, int Linha, int Coluna, int Largura = 1) {
        auto* r = new QLabel(Rotulo, FAba);
        r->setBuddy(Editor);
        Editor->setParent(FAba);
        FGrade->addWidget(r, Linha * 2, Coluna, 1, Largura);
        FGrade->addWidget(Editor, Linha * 2 + 1, Coluna, 1, Largura);
        return Editor;
    }
    void Fim() {
        FGrade->setRowStretch(FGrade->rowCount(), 1);
        FGrade->setColumnStretch(FGrade->columnCount(), 1);
    }
    QGridLayout* Layout() const { return FGrade; }

private:
    QWidget* FAba;
    QGridLayout* FGrade;
};

// The company's data as the screens read them; a refusal of the look-up is
// shown and answers false, so nothing changes.
bool ConsultarReceita(const QString& CNPJ, IBundlePtr& Dados) {
    TEmpresaCNPJ e;
    try {
        e = NovaConsultaCNPJ()->Consultar(CNPJ);
    } catch (const EKitConsultaCNPJ& E) {
        MessageBox(E.Message(), QStringLiteral("Cadastro de clientes"), MB_OK | MB_ICONERROR);
        return false;
    }
    Dados = std::make_shared<TBundle>();
    for (const auto& [chave, valor] :
         {std::pair{"situacao", &e.Situacao}, std::pair{"razao_social", &e.RazaoSocial},
          std::pair{"fantasia", &e.Fantasia}, std::pair{"cep", &e.CEP}, std::pair{"endereco", &e.Endereco},
          std::pair{"numero", &e.Numero}, std::pair{"complemento", &e.Complemento}, std::pair{"bairro", &e.Bairro},
          std::pair{"cidade", &e.Cidade}, std::pair{"uf", &e.UF}, std::pair{"telefone", &e.Telefone}})
        Dados->SetString(QLatin1String(chave), *valor);
    return true;
}

const char* const FiltroAnexos =
    "Todos os arquivos suportados (*.jpg *.jpeg *.doc *.docx *.xls *.xlsx *.csv *.txt *.xml *.pdf);;"
    "Imagem JPEG (*.jpg *.jpeg);;Documentos do Word (*.doc *.docx);;Documento do Excel (*.xls *.xlsx *.csv);;"
    "Arquivo Texto (*.txt);;Arquivo XML (*.xml);;Portable Document File (*.pdf)";

}  // namespace fmCadClientes_impl

using namespace fmCadClientes_impl;

TfrmCadClientes::TServicos TfrmCadClientes::ServicosPadrao() {
    TServicos s;
    s.PreverJpeg = &TfrmDlgJpegPreview::Executar;
    s.ConsultarCNPJ = &ConsultarReceita;
    s.AprovarCredito = &TfrmDlgAprovCred::Executar;
    s.PropriedadesConta = [](int Conta) { TfrmDlgPropConta::Executar(Conta); };
    s.ImprimirFicha = &TqrFichaCliente::Imprimir;
    s.ConsultarSituacao = &TfrmDlgConsultaSituacaoCliente::Executar;
    return s;
}

TfrmCadClientes::TServicos& TfrmCadClientes::Servicos() {
    static TServicos servicos = ServicosPadrao();
    return servicos;
}

TfrmCadClientes::TfrmCadClientes(QWidget* Owner) : TfrmCadDataSet(Owner) { CriarComponentes(); }

// The object queries on the form's session, which goes before the form's children do.
TfrmCadClientes::~TfrmCadClientes() {
    DSDados.OnDataChange = nullptr;
    DSEnderecos.OnDataChange = nullptr;
    DSEmpregador.OnDataChange = nullptr;
    CancelarLinhasDetalhe();
    for (TDataSource* d : {&DSDados, &DSEnderecos, &DSFormasPgto, &DSAnexos, &DSRefComerciais, &DSEmpregador, &DSRotas,
                           &DSUFsEmpregador, &DSCidadesEmpregador})
        d->SetDataSet(nullptr);
    delete FClientes;
}

// A detail row still being typed goes before its set is closed or let go:
// closed mid-insert, a grid read a record that was no longer there.
void TfrmCadClientes::CancelarLinhasDetalhe() {
    for (TDataSource* d : {&DSEnderecos, &DSFormasPgto, &DSAnexos, &DSRefComerciais, &DSEmpregador})
        if (TDataSet* ds = d->DataSet(); ds && ds->Active() && ::EmEdicao(*ds)) ds->Cancel();
}

void TfrmCadClientes::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadClientes"));
    SetCaption(QStringLiteral("Cadastro de Clientes"));
    SetChavePrograma(QStringLiteral("CLIENTES"));
    SetClientSize(1000, 640);

    const auto edit = [this](const char* Nome, TDataSource& Fonte, const char* Campo, int Largura,
                             TFiltroTecla Filtro = nullptr) {
        auto* e = new TDBEdit(nullptr, QLatin1String(Nome));
        e->SetDataSource(&Fonte);
        e->SetDataField(QLatin1String(Campo));
        if (Largura > 0) e->setFixedWidth(Largura);
        if (Filtro) InstalarFiltro(e, Filtro);
        return e;
    };
    const auto valores = [this](const char* Nome, const char* Campo, const QStringList& Itens,
                                const QStringList& Valores) {
        auto* c = new TztDbValueCombobox(nullptr, QLatin1String(Nome));
        c->SetStyle(csDropDownList);
        c->SetItems(Itens);
        c->SetValues(Valores);
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        return c;
    };
    const QStringList simNao{QStringLiteral("Sim"), QString::fromUtf8("Não")};
    const QStringList tf{QStringLiteral("T"), QStringLiteral("F")};
    // A code with its search button and the name it stands for.
    const auto relacionado = [this, &edit](const char* Nome, const char* Campo) {
        auto* linha = new QWidget;
        linha->setObjectName(QLatin1String(Nome) + QStringLiteral("Linha"));
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edit(Nome, DSDados, Campo, 70, &TfrmToolBarForm::SomenteNumerosKeyPress));
        auto* botao = new TSpeedButton(linha, QLatin1String(Nome) + QStringLiteral("Busca"));
        botao->SetFlat(true);
        QPixmap lupa;
        CarregarImagemDaBarra(24, lupa);
        botao->SetGlyph(lupa);
        const QString campo = QLatin1String(Campo);
        Ligar(botao, &QToolButton::clicked, this,
              [this, campo] { Guard([&] { PesquisarRelacionado(campo.toLatin1().constData()); }); });
        h->addWidget(botao);
        auto* nome = new QLabel(linha);
        nome->setObjectName(QLatin1String(Nome) + QStringLiteral("Nome"));
        nome->setMinimumWidth(220);
        h->addWidget(nome, 1);
        FNomes.append({campo, nome});
        return linha;
    };

    // Header, always visible.
    auto* cabecalho = new QWidget(this);
    TGrade topo(cabecalho);
    edtCodigo = new TztEdit(nullptr, QStringLiteral("edtCodigo"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->setFixedWidth(70);
    edtCodigo->SetText(QStringLiteral("0"));
    topo.Por(QString::fromUtf8("Código"), edtCodigo, 0, 0);
    cboTipo = topo.Por(QStringLiteral("Tipo de Pessoa"),
                       valores("cboTipo", "atipo", {QString::fromUtf8("Física"), QString::fromUtf8("Jurídica")},
                               {QStringLiteral("F"), QStringLiteral("J")}),
                       0, 1);
    edtNome = topo.Por(QStringLiteral("Nome/Razão Social"),
                       edit("edtNome", DSDados, "anome", 330, &TfrmToolBarForm::ObservacaoKeyPress), 0, 2);
    edtApelido = topo.Por(QStringLiteral("Fantasia/Apelido"),
                          edit("edtApelido", DSDados, "aapelido", 220, &TfrmToolBarForm::ObservacaoKeyPress), 0, 3);
    edtCPF = edit("edtCPF", DSDados, "acpf", 130, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtCPF->SetMaxLength(11);
    edtCNPJ = edit("edtCNPJ", DSDados, "acgc", 130, &TfrmToolBarForm::SomenteNumerosKeyPress);
    edtCNPJ->SetMaxLength(14);
    auto* documento = new QWidget;
    auto* linhaDocumento = new QHBoxLayout(documento);
    linhaDocumento->setContentsMargins(0, 0, 0, 0);
    linhaDocumento->addWidget(edtCPF);
    linhaDocumento->addWidget(edtCNPJ);
    auto* spdReceita = new TSpeedButton(documento, QStringLiteral("spdReceita"));
    spdReceita->SetFlat(true);
    spdReceita->setToolTip(QStringLiteral("Carregar dados da Receita Federal"));
    QPixmap glifo;
    CarregarImagemDaBarra(71, glifo);
    spdReceita->SetGlyph(glifo);
    linhaDocumento->addWidget(spdReceita);
    Ligar(spdReceita, &QToolButton::clicked, this, [this] { Guard([this] { CarregarDadosCNPJ(); }); });
    topo.Por(QStringLiteral("CPF/CNPJ"), documento, 1, 0);
    cboIndIE = topo.Por(QStringLiteral("Indicador IE"),
                        valores("cboIndIE", "ind_ie",
                                {QStringLiteral("Contrib. ICMS"), QStringLiteral("Contrib. ISENTO"),
                                 QString::fromUtf8("Não Contribuinte")},
                                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")}),
                        1, 1);
    edtIE = topo.Por(QStringLiteral("Inscr. Estadual"),
                     edit("edtIE", DSDados, "acgf", 160, &TfrmToolBarForm::AlfanumericoKeyPress), 1, 2);
    edtIE->SetMaxLength(20);
    edtRG = topo.Por(QStringLiteral("RG"), edit("edtRG", DSDados, "arg", 140), 1, 3);
    topo.Fim();
    AdicionarAoCorpo(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto aba = [this](const QString& Titulo) {
        auto* w = new QWidget;
        PageControl1->addTab(w, Titulo);
        return w;
    };

    // Observations.
    auto* obs = aba(QStringLiteral("Obervações"));
    auto* memo = new TDBMemo(obs, QStringLiteral("memObservacoes"));
    memo->SetDataSource(&DSDados);
    memo->SetDataField(QStringLiteral("observacoes"));
    (new QVBoxLayout(obs))->addWidget(memo);

    // Commercial references.
    auto* refs = aba(QString::fromUtf8("Referências Comerciais"));
    grdRefComerciais = new TztDBGrid(refs, QStringLiteral("grdRefComerciais"));
    grdRefComerciais->SetDataSource(&DSRefComerciais);
    {
        TColumns& c = grdRefComerciais->Columns();
        c.Clear();
        for (const auto& [campo, titulo] :
             {std::pair{"NOME_EMPRESA", "Empresa"}, std::pair{"FONE", "Fone"}, std::pair{"CLIENTE_DESDE", "Cliente desde"},
              std::pair{"LIMITE_CREDITO", "Limite"}, std::pair{"VR_MAIOR_COMPRA", "Maior compra"},
              std::pair{"PRAZO_PGTO", "Prazo"}, std::pair{"CONTATO", "Contato"}, std::pair{"OBSERVACOES", "Obs."}})
            c.Add(QLatin1String(campo), QString::fromUtf8(titulo));
    }
    (new QVBoxLayout(refs))->addWidget(grdRefComerciais);

    // Employer.
    auto* emp = aba(QStringLiteral("Dados do Empregador"));
    TGrade ge(emp);
    ge.Por(QString::fromUtf8("Razão Social"), edit("edtEmpRazao", DSEmpregador, "arazaosocial", 300), 0, 0, 2);
    ge.Por(QStringLiteral("Nome Fantasia"),
           edit("edtEmpFantasia", DSEmpregador, "anomefantasia", 240, &TfrmToolBarForm::ObservacaoKeyPress), 0, 2);
    ge.Por(QStringLiteral("CNPJ"), edit("edtEmpCNPJ", DSEmpregador, "acgc", 130, &TfrmToolBarForm::SomenteNumerosKeyPress),
           1, 0);
    ge.Por(QStringLiteral("IE"), edit("edtEmpIE", DSEmpregador, "acgf", 130, &TfrmToolBarForm::SomenteNumerosKeyPress),
           1, 1);
    ge.Por(QStringLiteral("IM"), edit("edtEmpIM", DSEmpregador, "im", 130, &TfrmToolBarForm::SomenteNumerosKeyPress), 1,
           2);
    ge.Por(QStringLiteral("CEP"), edit("edtEmpCEP", DSEmpregador, "acep", 90, &TfrmToolBarForm::SomenteNumerosKeyPress),
           2, 0);
    ge.Por(QString::fromUtf8("Endereço"), edit("edtEmpEndereco", DSEmpregador, "aendereco", 300), 2, 1, 2);
    ge.Por(QStringLiteral("Numero"), edit("edtEmpNumero", DSEmpregador, "nnumero", 60), 2, 3);
    ge.Por(QStringLiteral("Bairro"), edit("edtEmpBairro", DSEmpregador, "abairro", 200, &TfrmToolBarForm::ObservacaoKeyPress),
           3, 0);
    // The state by abbreviation and name, then the cities of that state, as the address frames offer them.
    const auto lookup = [this](const char* Nome, TDataSource& Lista, const char* Chave, const char* Mostra,
                               const char* Campo, int Largura) {
        auto* c = new TDBLookupComboBox(nullptr, QLatin1String(Nome));
        c->SetListSource(&Lista);
        c->SetKeyField(QLatin1String(Chave));
        c->SetListField(QLatin1String(Mostra));
        c->SetDataSource(&DSEmpregador);
        c->SetDataField(QLatin1String(Campo));
        c->setMaxVisibleItems(16);
        c->setFixedWidth(Largura);
        return c;
    };
    lkEmpUF = lookup("lkEmpUF", DSUFsEmpregador, "AUF", "NOME_UF", "auf", 180);
    ge.Por(QStringLiteral("UF"), lkEmpUF, 3, 1);
    dlcbEmpCidade = lookup("dlcbEmpCidade", DSCidadesEmpregador, "CIDADE_DESCRICAO", "CIDADE_DESCRICAO", "acidade", 220);
    ge.Por(QStringLiteral("Cidade:"), dlcbEmpCidade, 3, 2);
    AoSairDoLookup(dlcbEmpCidade, [this] { ValidarCidadeEmpregador(); });
    Ligar(lkEmpUF, &QComboBox::currentIndexChanged, this,
          [this](int) { Guard([this] { AtualizarCidadesEmpregador(); }); });
    ge.Por(QStringLiteral("Fone"), edit("edtEmpFone", DSEmpregador, "afone", 120, &TfrmToolBarForm::FoneKeyPress), 4, 0);
    ge.Por(QStringLiteral("Fax"), edit("edtEmpFax", DSEmpregador, "afax", 120, &TfrmToolBarForm::FoneKeyPress), 4, 1);
    ge.Por(QStringLiteral("E-Mail:"), edit("edtEmpEmail", DSEmpregador, "aemail", 240), 5, 0, 2);
    ge.Por(QString::fromUtf8("Endereço na Web:"), edit("edtEmpWeb", DSEmpregador, "aenderecoweb", 240), 5, 2, 2);
    ge.Fim();

    // Others.
    auto* outros = aba(QStringLiteral("&Outros"));
    TGrade go(outros);
    go.Por(QString::fromUtf8("Nome da Mãe"), edit("edtNomeMae", DSDados, "anomemae", 300, &TfrmToolBarForm::ObservacaoKeyPress),
           0, 0, 2);
    go.Por(QStringLiteral("Naturalidade"),
           edit("edtNaturalidade", DSDados, "anaturalidade", 200, &TfrmToolBarForm::ObservacaoKeyPress), 0, 2);
    go.Por(QString::fromUtf8("Convênio"), relacionado("edtConvenio", "parent_id"), 1, 0, 2);
    go.Por(QStringLiteral("% Desconto"), edit("edtDescConv", DSDados, "ndescconv", 80, &TfrmToolBarForm::PercentualKeyPress),
           1, 2);
    go.Por(QStringLiteral("Transportadora"), relacionado("edtTransportadora", "transportadora_id"), 2, 1, 2);
    // The customer's group stays on the row but is not edited here.
    auto* grupo = go.Por(QStringLiteral("Grupo"), relacionado("edtGrupo", "grupo_id"), 4, 0, 2);
    grupo->hide();
    go.Layout()->itemAtPosition(8, 0)->widget()->hide();
    auto* cadastro = go.Por(QStringLiteral("Data do Cadastro"), edit("edtDataCadastro", DSDados, "dcadastro", 100), 2, 0);
    cadastro->SetReadOnly(true);
    auto* naoDestacar = new TDBCheckBox(nullptr, QStringLiteral("chkNaoDestacRef"));
    naoDestacar->SetCaption(QString::fromUtf8("Não destacar referência do produto na nota fiscal ainda q esteja "
                                              "configurado globalmente para destacar?"));
    naoDestacar->SetDataSource(&DSDados);
    naoDestacar->SetDataField(QStringLiteral("nao_destac_ref_prod_nfe"));
    go.Por(QString(), naoDestacar, 3, 0, 4);
    go.Fim();

    // Attachments.
    auto* anexos = aba(QStringLiteral("Anexos"));
    TGrade ga(anexos);
    grdAnexos = new TztDBGrid(nullptr, QStringLiteral("grdAnexos"));
    grdAnexos->SetReadOnly(true);
    grdAnexos->SetDataSource(&DSAnexos);
    {
        TColumns& c = grdAnexos->Columns();
        c.Clear();
        for (const auto& [campo, titulo, largura] :
             {std::tuple{"DATA_HORA", "Data/Hora", 140}, std::tuple{"DESCRICAO", "Assunto", 320},
              std::tuple{"NOME_ARQUIVO", "Arquivo", 240}, std::tuple{"USUARIO_ID", "Usuário", 70},
              std::tuple{"ANOMEUSUARIO", "Nome", 160}})
            c.Add(QLatin1String(campo), QString::fromUtf8(titulo)).SetWidth(largura);
    }
    edtAssunto = new TztEdit(nullptr, QStringLiteral("edtAssunto"));
    edtAnexo = new TztEdit(nullptr, QStringLiteral("edtAnexo"));
    ga.Por(QString::fromUtf8("Assunto / Descrição"), edtAssunto, 0, 0);
    ga.Por(QStringLiteral("Anexo"), edtAnexo, 0, 1);
    edtAnexo->setMinimumWidth(320);
    auto* btnEscolher = new QToolButton;
    btnEscolher->setObjectName(QStringLiteral("btnEscolherAnexo"));
    btnEscolher->setText(QStringLiteral("..."));
    ga.Por(QString(), btnEscolher, 0, 2);
    Ligar(btnEscolher, &QToolButton::clicked, this, [this] { Guard([this] { EscolherAnexo(); }); });
    auto* btnInserir = new QToolButton;
    btnInserir->setObjectName(QStringLiteral("btnInserirAnexo"));
    ga.Por(QString(), btnInserir, 0, 3);
    ga.Layout()->addWidget(grdAnexos, 2, 0, 1, 5);
    ga.Layout()->setRowStretch(2, 1);

    // Credit approval: the approved payment forms.
    auto* credito = aba(QString::fromUtf8("Aprovação de Crédito"));
    TGrade gc(credito);
    grdFormasPgto = new TztDBGrid(nullptr, QStringLiteral("grdFormasPgto"));
    grdFormasPgto->SetDataSource(&DSFormasPgto);
    {
        TColumns& c = grdFormasPgto->Columns();
        c.Clear();
        c.Add(QStringLiteral("PGTO_ID"), QString::fromUtf8("Cód")).SetWidth(50);
        c.Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(220);
        c.Add(QStringLiteral("LINATIVO"), QStringLiteral("Inativo")).SetWidth(60);
    }
    // Forms no longer in use stand out in red.
    grdFormasPgto->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const TDataSet* d = grdFormasPgto->DataSet();
        if (!d || !d->Active() || d->IsEmpty()) return;
        Estilo.Foreground =
            d->FieldByName(QStringLiteral("linativo")).AsString() == u"Sim" ? QColor(Qt::red) : QColor(Qt::black);
    };
    gc.Por(QStringLiteral("Formas de Pgto aprovadas:"), grdFormasPgto, 0, 0, 3);
    gc.Layout()->setRowStretch(1, 1);
    auto* btnFormasAVista = new QToolButton;
    auto* btnExcluirForma = new QToolButton;
    auto* btnAprovar = new QToolButton;
    gc.Por(QString(), btnFormasAVista, 1, 3);
    gc.Por(QString(), btnExcluirForma, 2, 3);
    gc.Por(QString::fromUtf8("Forma de Pagamento Padrão"), relacionado("edtFormaPgtoPadrao", "pagamento"), 3, 0, 2);
    gc.Por(QStringLiteral("Perfil de Pagamento"), relacionado("edtPerfilPgto", "perfil_pgto_id"), 3, 2, 2);
    gc.Por(QString::fromUtf8("Renda Mensal Líq.:"), edit("edtRenda", DSDados, "nrendimentos", 110), 4, 0);
    gc.Por(QStringLiteral("Banco"), relacionado("edtBanco", "acodbanco"), 4, 1);
    gc.Por(QString::fromUtf8("Agência"), edit("edtAgencia", DSDados, "aagencia", 80), 4, 2);
    gc.Por(QStringLiteral("C/C"), edit("edtConta", DSDados, "aconta", 100), 4, 3);
    gc.Por(QString::fromUtf8("Conta Crédito (Consignação)"), relacionado("edtContaCredito", "conta_credito_id"), 5, 0, 3);
    gc.Por(QString(), btnAprovar, 6, 0);
    auto* btnConta = new QToolButton;
    gc.Por(QString(), btnConta, 6, 1);

    // Addresses: the two of the row and the list.
    auto* enderecos = aba(QString::fromUtf8("&Endereços"));
    auto* colunaEnd = new QVBoxLayout(enderecos);
    fmeEndereco1 = new TfmeEndereco(enderecos);
    fmeEndereco1->Tag = 1;
    fmeEndereco2 = new TfmeEndereco(enderecos);
    fmeEndereco2->setObjectName(QStringLiteral("fmeEndereco2"));
    fmeEndereco2->Tag = 2;
    fmeEndereco2->lblTitulo->setText(QString::fromUtf8("ENDEREÇO 2"));
    fmeEndereco2->lblSubtitulo->setText(QString::fromUtf8("(Cobrança)"));
    fmeEndereco2->spdCopiaEndereco->show();
    fmeEndereco2->spdCopiaEndereco->setToolTip(
        QString::fromUtf8("Copia endereço (Faturamento/Trabalho) p Endereço (Cobrança)"));
    const auto campos = [](TfmeEndereco* F, const QString& S) {
        F->edtCEP->SetDataField(QStringLiteral("acep") + S);
        F->edtEndereco->SetDataField(QStringLiteral("aendereco") + S);
        F->edtNumero->SetDataField(QStringLiteral("nnumero") + S);
        F->edtBairro->SetDataField(QStringLiteral("abairro") + S);
        F->lkEditUF->SetDataField(QStringLiteral("auf") + S);
        F->dlcbCidade->SetDataField(QStringLiteral("acidade") + S);
        F->edtCod_Municipio->SetDataField(QStringLiteral("cod_municipio") + S);
        F->lkPais->SetDataField(QStringLiteral("cod_pais") + S);
        F->edtPontoReferencia->SetDataField(QStringLiteral("aponto_referencia") + S);
    };
    campos(fmeEndereco1, QString());
    campos(fmeEndereco2, QStringLiteral("2"));
    colunaEnd->addWidget(fmeEndereco1);
    colunaEnd->addWidget(fmeEndereco2);
    auto* lblLista = new QLabel(QString::fromUtf8("ENDEREÇOS (Entrega/Residencial/Outros)"), enderecos);
    colunaEnd->addWidget(lblLista);
    grdEnderecos = new TztDBGrid(enderecos, QStringLiteral("grdEnderecos"));
    grdEnderecos->SetDataSource(&DSEnderecos);
    {
        TColumns& c = grdEnderecos->Columns();
        c.Clear();
        for (const auto& [campo, titulo] :
             {std::pair{"PRINCIPAL", "Padrão"}, std::pair{"DESC_TIPO", "Tipo"}, std::pair{"DESCRICAO", "Nome do Local"},
              std::pair{"ACEP", "CEP"}, std::pair{"AENDERECO", "Logradouro"}, std::pair{"NNUMERO", "Número"},
              std::pair{"AUF", "UF"}, std::pair{"ACIDADE", "Cidade"}, std::pair{"COD_MUNICIPIO", "Cód. Município"},
              std::pair{"ABAIRRO", "Bairro"}, std::pair{"NOME_PAIS", "País"},
              std::pair{"APONTO_REFERENCIA", "Ponto de Referência"}})
            c.Add(QLatin1String(campo), QString::fromUtf8(titulo));
        c[c.IndexOf(QStringLiteral("PRINCIPAL"))].SetValueChecked(QStringLiteral("T"));
        c[c.IndexOf(QStringLiteral("PRINCIPAL"))].SetValueUnchecked(QStringLiteral("F"));
        c[c.IndexOf(QStringLiteral("DESC_TIPO"))].SetPickList(TClientesMD::DescricoesTipoEndereco());
        c[c.IndexOf(QStringLiteral("NOME_PAIS"))].SetReadOnly(true);
    }
    colunaEnd->addWidget(grdEnderecos, 1);

    // Contact.
    auto* contato = aba(QStringLiteral("Contato"));
    TGrade gt(contato);
    gt.Por(QStringLiteral("Celular"), edit("edtCelular", DSDados, "acelular", 130, &TfrmToolBarForm::FoneKeyPress), 0, 0);
    gt.Por(QStringLiteral("Fone"), edit("edtFone", DSDados, "afone", 130, &TfrmToolBarForm::FoneKeyPress), 0, 1);
    gt.Por(QStringLiteral("Fax"), edit("edtFax", DSDados, "afax", 130, &TfrmToolBarForm::FoneKeyPress), 0, 2);
    gt.Por(QStringLiteral("Whatsapp"), edit("edtWhatsapp", DSDados, "whatsapp", 130, &TfrmToolBarForm::FoneKeyPress), 0, 3);
    gt.Por(QStringLiteral("Nome do Contato"),
           edit("edtContato", DSDados, "acontato", 250, &TfrmToolBarForm::ObservacaoKeyPress), 1, 0, 2);
    gt.Por(QStringLiteral("Cargo"), edit("edtCargo", DSDados, "acargo", 180), 1, 2);
    gt.Por(QStringLiteral("E-mail principal"), edit("edtEmail", DSDados, "aemail", 250), 2, 0, 2);
    gt.Por(QStringLiteral("Site na web"), edit("edtSite", DSDados, "asite", 250), 2, 2, 2);
    gt.Por(QString::fromUtf8("E-mail p/ envio de Notas Fiscais Eletrônicas"), edit("edtEmailNFe", DSDados, "email_nfe", 250),
           3, 0, 2);
    gt.Por(QStringLiteral("Instagram"), edit("edtInstagram", DSDados, "instagram", 180), 4, 0);
    gt.Por(QStringLiteral("Facebook"), edit("edtFacebook", DSDados, "facebook", 180), 4, 1);
    gt.Por(QStringLiteral("Twitter"), edit("edtTwitter", DSDados, "twitter", 180), 4, 2);
    gt.Por(QStringLiteral("Forma de Tratamento"), edit("edtTratamento", DSDados, "forma_tratamento", 180), 5, 0);
    gt.Fim();

    // General.
    auto* geral = aba(QStringLiteral("Geral"));
    TGrade gg(geral);
    gg.Por(QStringLiteral("Vendedor"), relacionado("edtVendedor", "vendedor_id"), 0, 0, 2);
    gg.Por(QStringLiteral("Corretor"), relacionado("edtCorretor", "corretor_id"), 0, 2, 2);
    gg.Por(QString::fromUtf8("CRT (Código de regime tributário)"),
           valores("cboCRT", "crt", {QStringLiteral("1 - Simples Nacional"), QStringLiteral("3 - Regime Normal")},
                   {QStringLiteral("1"), QStringLiteral("3")}),
           4, 0, 2);
    gg.Por(QStringLiteral("Contribuinte de IPI"), valores("cboContribIPI", "contribuinte_ipi", simNao, tf), 1, 0);
    gg.Por(QString::fromUtf8("Órgão Púbilco"), valores("cboOrgaoPub", "lorgao_pub", simNao, tf), 1, 1);
    gg.Por(QStringLiteral("Inativo"), valores("cboInativo", "linativo", simNao, tf), 1, 2);
    gg.Por(QStringLiteral("Bloqueado"), valores("cboBloqueado", "bloqueado", simNao, tf), 1, 3);
    gg.Por(QStringLiteral("Data de Nascimento"),
           edit("edtNascimento", DSDados, "dnascimento", 100, &TfrmToolBarForm::DataKeyPress), 2, 0);
    gg.Por(QStringLiteral("Doc. Estrangeiro"), edit("edtDocEstrangeiro", DSDados, "doc_estrangeiro", 150), 2, 1);
    cboTipoCadastro = gg.Por(QStringLiteral("Tipo de Cadastro"),
                             valores("cboTipoCadastro", "tipo_cadastro",
                                     {QStringLiteral("Normal"), QString::fromUtf8("Convênio"), QStringLiteral("Cheque"),
                                      QString::fromUtf8("Adm. Cartão")},
                                     {QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("Q"), QStringLiteral("A")}),
                             2, 2);
    cboClasseABC = gg.Por(QString::fromUtf8("Tabela de Preços"),
                          valores("cboClasseABC", "classe_abc",
                                  {QString::fromUtf8("Preço A"), QString::fromUtf8("Preço B"),
                                   QString::fromUtf8("Preço de Varejo")},
                                  {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
                          2, 3);
    gg.Por(QStringLiteral("Sexo"),
           valores("cboSexo", "sexo", {QStringLiteral("Masculino"), QStringLiteral("Feminino")},
                   {QStringLiteral("M"), QStringLiteral("F")}),
           3, 0);
    gg.Por(QString::fromUtf8("% Acréscimo"),
           edit("edtAcrescimo", DSDados, "perc_acrescimo", 80, &TfrmToolBarForm::PercentualKeyPress), 3, 1);
    gg.Por(QStringLiteral("Inscr. SUFRAMA"), edit("edtSuframa", DSDados, "inscr_suframa", 150), 3, 2);
    gg.Fim();
    AdicionarAoCorpo(PageControl1);

    // The screen's own actions.
    const auto acao = [this](TAction*& A, const char* Nome, const QString& Legenda, QToolButton* Botao,
                             std::function<void()> Executar) {
        A = new TAction(&ActionList1, QLatin1String(Nome));
        A->SetCaption(Legenda);
        A->OnExecute = [Executar](TAction&) { Executar(); };
        if (Botao) {
            Botao->setDefaultAction(A);
            Botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
    };
    acao(actIncluirFormasAVista, "actIncluirFormasAVista", QString::fromUtf8("Incluir formas de pagamentos à vista"),
         btnFormasAVista, [this] { FClientes->IncluirFormasPgtoAVista(); });
    acao(actExcluirFormaPgto, "actExcluirFormaPgto", QStringLiteral("Excluir"), btnExcluirForma,
         [this] { FClientes->FormasPgto().Delete(); });
    acao(actInserirAnexo, "actInserirAnexo", QStringLiteral("Inserir"), btnInserir,
         [this] { InserirAnexo(edtAssunto->Text(), edtAnexo->Text()); });
    acao(actExcluirAnexo, "actExcluirAnexo", QStringLiteral("Excluir"), nullptr, [this] { ExcluirAnexo(); });
    acao(actAprovarCredito, "actAprovarCredito", QString::fromUtf8("Aprovar Crédito"), btnAprovar,
         [this] { AprovarCredito(); });
    acao(actCriarFornecedor, "actCriarFornecedor", QStringLiteral("Criar Forn."), nullptr, [this] { CriarFornecedor(); });
    acao(actAbrirAnexo, "actAbrirAnexo", QStringLiteral("Abrir"), nullptr, [this] { AbrirAnexo(); });
    acao(actSituacao, "actSituacao", QString::fromUtf8("Situação"), nullptr, [this] {
        const QVariant codigo = FClientes->GetCodigo();
        if (!VarIsNull(codigo) && Servicos().ConsultarSituacao) Servicos().ConsultarSituacao(VarToInt(codigo));
    });
    acao(actConta, "actConta", QStringLiteral("Conta"), btnConta, [this] { PropriedadesConta(); });
    for (TAction* a : {actCriarFornecedor, actSituacao}) {
        auto* b = new QToolButton(MainToolBar);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        MainToolBar->addWidget(b);
    }
    const auto temLinhas = [](TClientDataSet* D) { return D && D->Active() && !D->IsEmpty(); };
    for (TAction* a : {actAbrirAnexo, actExcluirAnexo})
        a->OnUpdate = [this, temLinhas](TAction& A) { A.SetEnabled(FClientes && temLinhas(&FClientes->Anexos())); };
    actExcluirFormaPgto->OnUpdate = [this, temLinhas](TAction& A) {
        A.SetEnabled(FClientes && temLinhas(&FClientes->FormasPgto()));
    };
    actCriarFornecedor->OnUpdate = [this](TAction& A) {
        A.SetEnabled(FClientes && !VarIsNull(FClientes->GetCodigo()) && !ExistemAlteracoes());
    };
    grdAnexos->addAction(actAbrirAnexo);
    grdAnexos->addAction(actExcluirAnexo);
    grdAnexos->setContextMenuPolicy(Qt::ActionsContextMenu);
    Ligar(grdAnexos, &QAbstractItemView::doubleClicked, this, [this] { Guard([this] { AbrirAnexo(); }); });
    actPesquisa->OnExecute = [this](TAction&) { Pesquisar(); };
    DSEmpregador.OnDataChange = [this](QObject*, TField* Field) {
        if (!Field || Field->FieldName().compare(QStringLiteral("auf"), Qt::CaseInsensitive) == 0)
            Guard([this] { AtualizarCidadesEmpregador(); });
    };
    DSEnderecos.OnDataChange = [this](QObject*, TField* Field) {
        if (!Field || Field->FieldName().compare(QStringLiteral("auf"), Qt::CaseInsensitive) == 0)
            Guard([this] { AtualizarCidadesLista(); });
    };
    actImprimir->OnExecute = [this](TAction&) {
        if (!Pode(&TPermissoes::PodeImprimir, "CLIENTES")) {
            MessageBox(QStringLiteral("Acesso negado"), QStringLiteral("Imprimir"), MB_OK | MB_ICONERROR);
            return;
        }
        const int codigo = edtCodigo->Text().toInt();
        if (codigo > 0 && Servicos().ImprimirFicha) Servicos().ImprimirFicha(codigo);
    };

    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { AbrirCodigo(); });
    const auto cep = [this](TfmeEndereco* F, const IBundlePtr& D) { CEPSelecionado(F, D); };
    fmeEndereco1->OnSelecionarCEP = cep;
    fmeEndereco2->OnSelecionarCEP = cep;
    Ligar(fmeEndereco2->spdCopiaEndereco, &QToolButton::clicked, this, [this] { Guard([this] { CopiarEndereco(); }); });
}

void TfrmCadClientes::CriarBizObj() { FClientes = new TClientesMD(nullptr, FSessao ? FSessao->Contexto() : TDBContext()); }

void TfrmCadClientes::FormCreate() {
    CriarBizObj();
    SetBizObj(FClientes);
    FClientes->FindByKey(-1);
    DSDados.SetDataSet(&FClientes->GetDataSet());
    DSEnderecos.SetDataSet(&FClientes->Enderecos());
    DSFormasPgto.SetDataSet(&FClientes->FormasPgto());
    DSAnexos.SetDataSet(&FClientes->Anexos());
    DSRefComerciais.SetDataSet(&FClientes->RefComerciais());
    DSEmpregador.SetDataSet(&FClientes->Empregador());
    FUFsEmpregador = ConsultaFactory->NovaConsulta();
    FUFsEmpregador->GetSQL().SetText(
        QStringLiteral("select auf, acoduf, auf || ' - ' || anomeuf as nome_uf from regioes order by auf"));
    FUFsEmpregador->Open();
    DSUFsEmpregador.SetDataSet(FUFsEmpregador->GetDataSet());
    FCidadesEmpregador = std::make_unique<TCidades>();
    AtualizarCidadesEmpregador();
    DSCidadesEmpregador.SetDataSet(&FCidadesEmpregador->GetDataSet());
    fmeEndereco1->SetDataSource(&DSDados);
    fmeEndereco2->SetDataSource(&DSDados);
    // The delivery route of address 1.
    FRotas = ConsultaFactory->NovaConsulta();
    FRotas->GetSQL().SetText(QStringLiteral("select ROTA_ID, DESCRICAO from CADROTAS order by DESCRICAO"));
    FRotas->Open();
    DSRotas.SetDataSet(FRotas->GetDataSet());
    fmeEndereco1->SetRotas(&DSRotas);
    TfrmCadDataSet::FormCreate();
    actAprovarCredito->SetEnabled(Pode(&TPermissoes::PodeAcessar, "APROVARCRED"));
    cboClasseABC->setEnabled(Pode(&TPermissoes::PodeAcessar, "ALT_CLASSE_CLI"));
    if (Config) findChild<QWidget*>(QStringLiteral("edtEmailNFe"))->setEnabled(Config->GetEmiteNFe());
    PageControl1->setCurrentIndex(PageControl1->count() - 1);  // "Geral"
    MostrarDocumento();
}

void TfrmCadClientes::FormShow() {
    TfrmCadDataSet::FormShow();
    ExibirNomesRelacionados();
    edtCodigo->setFocus();
}

void TfrmCadClientes::Exibir(const QVariant& Codigo) {
    auto* f = TForm::Create<TfrmCadClientes>();
    f->Show();
    ExigirDireito(QStringLiteral("CLIENTES"), &TPermissoes::PodeConsultar);
    if (f->FClientes->FindByCodigoTipos(VarToInt(Codigo), QLatin1String(Tipos)))
        f->edtCodigo->SetText(VarToStr(f->FClientes->GetCodigo()));
    f->ExibirNomesRelacionados();
    f->MostrarDocumento();
}

void TfrmCadClientes::AbrirCodigo() {
    TDataSet& ds = FClientes->GetDataSet();
    if (IncluindoRegistro()) return;
    const QString texto = edtCodigo->Text().trimmed();
    if (texto.isEmpty() || texto == u"0") return;
    // Leaving the code of the customer being changed keeps the changes.
    if (ds.State() == dsEdit && texto == VarToStr(FClientes->GetCodigo())) return;
    ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    CancelarLinhasDetalhe();
    if (!FClientes->FindByCodigoTipos(texto.toInt(), QLatin1String(Tipos))) {
        MostrarAviso(QString::fromUtf8("Registro não encontrado"));
        edtCodigo->setFocus();
        Abort();
    }
    edtAssunto->SetText(QString());
    edtAnexo->SetText(QString());
    ExibirNomesRelacionados();
    MostrarDocumento();
}

void TfrmCadClientes::MostrarDocumento() {
    TDataSet& ds = FClientes->GetDataSet();
    const bool juridica = ds.Active() && Texto(ds, "atipo") == u"J";
    edtCPF->setVisible(!juridica);
    edtCNPJ->setVisible(juridica);
}

void TfrmCadClientes::DSDadosDataChange(TField* Field) {
    if (!Field) ExibirNomesRelacionados();
    if (!Field || Colando()) return;
    const QString nome = Field->FieldName().toLower();
    TDataSet& ds = FClientes->GetDataSet();
    for (const auto& [campo, rotulo] : std::as_const(FNomes))
        if (campo == nome) rotulo->setText(NomeRelacionado(campo.toLatin1().constData()));
    if (nome == u"acep" || nome == u"acep2") {
        FClientes->PreencherPorCEP(ds, nome == u"acep2" ? QStringLiteral("2") : QString(), false);
    } else if (nome == u"atipo") {
        MostrarDocumento();
    } else if (nome == u"acidade" || nome == u"acidade2") {
        // The city chosen names its IBGE code, as the frame's city list holds it.
        const QString sufixo = nome == u"acidade2" ? QStringLiteral("2") : QString();
        TCidades cidades(nullptr, FSessao ? FSessao->Contexto() : TDBContext());
        const QString cidade = Field->AsString().trimmed();
        const int uf = TUFs::CodigoIBGE(ds.FieldByName(QStringLiteral("auf") + sufixo).AsString().trimmed());
        if (!cidade.isEmpty() && cidades.FindByNomeUF(cidade, uf))
            ds.FieldByName(QStringLiteral("cod_municipio") + sufixo)
                .SetValue(cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).Value());
    }
}

void TfrmCadClientes::CarregarDadosCNPJ() {
    TDataSet& ds = FClientes->GetDataSet();
    const QString titulo = QStringLiteral("Cadastro de clientes");
    if (Texto(ds, "atipo") != u"J") {
        MessageBox(QString::fromUtf8("Atenção! A Receita federal desativou este serviço. Consequentemente, não é "
                                     "possível realizar a consulta de CPF por este canal"),
                   titulo, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const QString cnpj = SomenteNumeros(Texto(ds, "acgc"));
    if (cnpj.isEmpty()) {
        MessageBox(QString::fromUtf8("Informe um CNPJ válido e tente novamente"), titulo, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!TCNPJ::EhValido(cnpj, false)) {
        MessageBox(QString::fromUtf8("O CNPJ informado é inválido"), titulo, MB_OK | MB_ICONERROR);
        return;
    }
    if (!Servicos().ConsultarCNPJ) {
        MostrarAviso(QString::fromUtf8("Consulta de CNPJ indisponível"));
        return;
    }
    IBundlePtr dados;
    if (!Servicos().ConsultarCNPJ(cnpj, dados) || !dados) return;
    const auto valor = [&dados](const char* Chave) { return dados->GetString(QLatin1String(Chave)); };
    if (valor("situacao").compare(QStringLiteral("ativa"), Qt::CaseInsensitive) != 0)
        MessageBox(QStringLiteral("Empresa inativa"), QApplication::applicationName(), MB_OK | MB_ICONWARNING);
    // The city is looked up before anything changes: an unknown one leaves the row as it was.
    TCidades cidades(nullptr, FSessao ? FSessao->Contexto() : TDBContext());
    if (!cidades.FindByNomeUF(AnsiUpperCase(valor("cidade")), TUFs::CodigoIBGE(valor("uf")))) {
        MessageBox(QString::fromUtf8("Cidade não localizada: %1-%2").arg(valor("cidade"), valor("uf")),
                   QApplication::applicationName(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (ds.State() == dsBrowse) ds.Edit();
    const auto por = [&ds](const char* Campo, const QVariant& Valor) {
        ds.FieldByName(QLatin1String(Campo)).SetValue(Valor);
    };
    por("acgc", cnpj);
    por("anome", valor("razao_social"));
    por("aapelido", valor("fantasia"));
    por("acep", SomenteNumeros(valor("cep")));
    por("aendereco", valor("endereco"));
    bool numero = false;
    const int n = valor("numero").toInt(&numero);
    por("nnumero", numero ? n : 0);
    por("abairro", valor("bairro"));
    por("aponto_referencia", valor("complemento"));
    por("cod_municipio", cidades.FieldByName(QStringLiteral("cidade_cod_ibge")).Value());
    por("auf", valor("uf"));
}

void TfrmCadClientes::CEPSelecionado(TfmeEndereco* Frame, const IBundlePtr& Dados) {
    if (!Frame || !Dados) return;
    TDataSet& ds = FClientes->GetDataSet();
    if (ds.State() == dsBrowse) ds.Edit();
    ds.FieldByName(Frame->Tag == 2 ? QStringLiteral("acep2") : QStringLiteral("acep"))
        .SetAsString(Dados->GetString(QStringLiteral("cep")));
}

void TfrmCadClientes::CopiarEndereco() {
    TDataSet& ds = FClientes->GetDataSet();
    if (ds.State() == dsBrowse) ds.Edit();
    for (const char* campo : {"acep", "cod_pais", "auf", "acidade", "cod_municipio", "abairro", "aendereco", "nnumero",
                              "aponto_referencia"})
        ds.FieldByName(QLatin1String(campo) + u'2').SetValue(ds.FieldByName(QLatin1String(campo)).Value());
}

void TfrmCadClientes::Incluir() {
    FClientes->Insert();
    cboTipo->setFocus();
    edtCodigo->SetText(QStringLiteral("(Auto)"));
    MostrarDocumento();
    FClientes->IncluirFormasPgtoAVista();
}

bool TfrmCadClientes::CEPAceito(const QString& CEP, const QString& UF) {
    if (TValidador::ValidarCEP(CEP, UF) || TCEPS::CepDesativado(CEP)) return true;
    bool naoAvisar = false;
    TfrmDlgValidacaoCEP::Confirmar(CEP, UF, naoAvisar);
    return naoAvisar;
}

void TfrmCadClientes::ValidarListaEnderecos(bool Estrito) {
    TClientDataSet& e = FClientes->Enderecos();
    const QString titulo = QStringLiteral("Cadastro de clientes");
    const auto erro = [&](const QString& Mensagem) {
        MessageBox(Mensagem, titulo, MB_OK | MB_ICONERROR);
        Abort();
    };
    int principais = 0;
    for (e.First(); !e.Eof(); e.Next()) {
        if (Texto(e, "principal") == u"T") ++principais;
        const QString local = Texto(e, "descricao");
        const QString uf = Texto(e, "auf");
        const QString cep = Texto(e, "acep");
        if (local.size() <= 3)
            erro(QString::fromUtf8("Endereço: %1. Informe um nome válido para o local e tente novamente.").arg(local));
        if (uf != u"EX" && !cep.isEmpty() && !CEPAceito(cep, uf)) {
            if (Estrito)
                erro(QString::fromUtf8("Endereço: %1. CEP inválido ou incompativel com a UF informada. Digite-o "
                                       "corretamente.")
                         .arg(local));
            if (MessageBox(QString::fromUtf8("Endereço: %1. CEP inválido. Deseja continuar mesmo assim?").arg(local),
                           titulo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
                Abort();
        }
        if (e.FieldByName(QStringLiteral("nnumero")).IsNull())
            erro(QString::fromUtf8("Endereço: %1. Número do endereço não preenchido. Informe corretamente, "
                                   "preenchendo pelo menos com 0(zero).")
                     .arg(local));
        if (!TCidades::ExisteCidade(Texto(e, "acidade")))
            erro(QString::fromUtf8("Endereço: %1. Cidade inválida. Verifique e tente novamente").arg(Texto(e, "desc_tipo")));
        if (Texto(e, "cod_pais").isEmpty())
            erro(QString::fromUtf8("Endereço: %1. Código do País não informado. Informe corretamente.").arg(local));
        if (Estrito) TCidades::ValidarMunicipio(Texto(e, "cod_municipio"), quint8(TUFs::CodigoIBGE(uf)));
    }
    if (e.IsEmpty()) return;
    if (principais == 0) erro(QStringLiteral("Marque um dos endereços como padrão e tente novamente"));
    if (principais > 1) erro(QString::fromUtf8("Só será permitido 1(um) endereço padrão. Verifique e tente novamente"));
}

void TfrmCadClientes::ValidarEnderecos() {
    TDataSet& ds = FClientes->GetDataSet();
    const bool estrito = Texto(ds, "tipo_cadastro") == u"N";
    ValidarListaEnderecos(estrito);
    const QString titulo = QStringLiteral("Validar Endereço");
    for (const QString& sufixo : {QString(), QStringLiteral("2")}) {
        const QString uf = Texto(ds, QString(QStringLiteral("auf") + sufixo).toLatin1().constData());
        const QString cep = Texto(ds, QString(QStringLiteral("acep") + sufixo).toLatin1().constData());
        if (uf == u"EX" || cep.isEmpty() || CEPAceito(cep, uf)) continue;
        if (estrito)
            Recusar(QString::fromUtf8("CEP inválido ou incompativel com a UF informada. Digite-o corretamente."));
        fmCadClientes_impl::Perguntar(QString::fromUtf8("CEP inválido. deseja continuar mesmo assim?"), titulo);
    }
    if (Texto(ds, "cod_pais").isEmpty())
        Recusar(QString::fromUtf8("Código do País não preenchido. informe corretamente."));
    if (!Texto(ds, "acidade").isEmpty() && !TCidades::ExisteCidade(Texto(ds, "acidade")))
        throw Exception(QString::fromUtf8("Cidade do endereço de faturamento inválida"));
    if (!Texto(ds, "acidade2").isEmpty() && !TCidades::ExisteCidade(Texto(ds, "acidade2")))
        throw Exception(QString::fromUtf8("Cidade do endereço de cobrança inválida"));
    if (!estrito) return;
    TCidades::ValidarMunicipio(Texto(ds, "cod_municipio"), quint8(TUFs::CodigoIBGE(Texto(ds, "auf"))));
    if (!Texto(ds, "cod_municipio2").isEmpty())
        TCidades::ValidarMunicipio(Texto(ds, "cod_municipio2"), quint8(TUFs::CodigoIBGE(Texto(ds, "auf2"))));
}

void TfrmCadClientes::ValidarDados() {
    TDataSet& ds = FClientes->GetDataSet();
    const QString nome = Texto(ds, "anome");
    ds.FieldByName(QStringLiteral("anome")).SetAsString(nome);
    if (nome.size() < 3) Recusar(QString::fromUtf8("Informe a Razão Social do cliente corretamente."));
    ValidarEnderecos();
    const QString ie = Texto(ds, "acgf");
    const QString uf = Texto(ds, "auf");
    const bool usuarioMestre = UsuarioLogado && VarToInt(UsuarioLogado->GetCodigo()) == 0;
    if (!ie.isEmpty() && GetLocalConfig().LerBool(QStringLiteral("Validacoes.ValidarIE"), false) && !usuarioMestre) {
        const QString titulo = QString::fromUtf8("Validação dos dados");
        if (uf.isEmpty())
            fmCadClientes_impl::Perguntar(QString::fromUtf8("Para validar a inscrição estadual é necessário informar "
                                                            "a UF. Deseja continuar assim mesmo?"),
                                          titulo);
        else if (!TValidador::ValidarIE(ie, uf))
            fmCadClientes_impl::Perguntar(
                QString::fromUtf8("A IE informada parece inválida. Por favor, antes de continuar, verifique no site "
                                  "do SINTEGRA se está correta. Deseja continuar assim mesmo?"),
                titulo);
    }
    if (Texto(ds, "tipo_cadastro") != u"N" || uf == u"EX") return;
    const QString cpf = SomenteNumeros(Texto(ds, "acpf"));
    const QString cnpj = SomenteNumeros(Texto(ds, "acgc"));
    const QString titulo = QStringLiteral("Validar Dados");
    if (Texto(ds, "atipo") != u"J") {
        if (cpf.isEmpty()) {
            if (!Pode(&TPermissoes::PodeAcessar, "CAD_CLI_S_CPF"))
                Recusar(QString::fromUtf8("Você não tem permissão para cadastrar um cliente s/ CPF."));
            fmCadClientes_impl::Perguntar(QString::fromUtf8("CPF não informado. Deseja continuar mesmo assim?"), titulo);
        } else if (!TCPF::EhValido(cpf, false)) {
            Recusar(QString::fromUtf8("CPF inválido"));
        }
        return;
    }
    if (cnpj.isEmpty()) {
        if (!Pode(&TPermissoes::PodeAcessar, "CAD_CLI_S_CNPJ"))
            Recusar(QString::fromUtf8("Você não tem permissão para cadastrar um cliente s/ CNPJ."));
        fmCadClientes_impl::Perguntar(QString::fromUtf8("CNPJ não informado. Deseja continuar mesmo assim?"), titulo);
    } else if (!TCNPJ::EhValido(cnpj, false)) {
        Recusar(QString::fromUtf8("CNPJ inválido"));
    }
}

// A normal or cheque customer's postal code must be in the local registry.
void TfrmCadClientes::ValidarCEPLocal() {
    TDataSet& ds = FClientes->GetDataSet();
    const QString cep = Texto(ds, "acep");
    const QString uf = Texto(ds, "auf");
    if (cep.isEmpty() || (uf == u"EX" && cep != u"99999999")) return;
    if (!TValidador::ValidarCEP(cep, uf)) Recusar(QStringLiteral("CEP Inválido"));
    if (!TCEPS(nullptr, FSessao ? FSessao->Contexto() : TDBContext()).CheckExist(cep)) {
        MostrarAviso(QString::fromUtf8("O CEP informado não consta no cadastro de CEPs local. Por favor, cadastre-o e "
                                       "tente novamente"));
        Abort();
    }
}

namespace {

// The field a refusal of the save names takes the focus, on its tab.
void FocarCampoRecusado(TfrmCadClientes& F, const QString& Mensagem) {
    const struct {
        const char* Inicio;
        QWidget* Campo;
    } campos[] = {
        {"Já existe um registro cadastrado com o mesmo CPF", F.edtCPF},
        {"CPF inválido", F.edtCPF},
        {"Já existe um registro com o mesmo CNPJ", F.edtCNPJ},
        {"CNPJ inválido", F.edtCNPJ},
        {"Informe a Razão Social", F.edtNome},
        {"O campo número é requerido", F.fmeEndereco1 ? F.fmeEndereco1->edtNumero : nullptr},
        {"Número do endereço de faturamento", F.fmeEndereco1 ? F.fmeEndereco1->edtNumero : nullptr},
    };
    for (const auto& c : campos) {
        if (!c.Campo || !Mensagem.startsWith(QString::fromUtf8(c.Inicio))) continue;
        for (int i = 0; i < F.PageControl1->count(); ++i)
            if (F.PageControl1->widget(i)->isAncestorOf(c.Campo)) F.PageControl1->setCurrentIndex(i);
        // After the refusal has been shown and the edit taken up again, which moves the focus.
        QTimer::singleShot(0, c.Campo, [campo = c.Campo] { campo->setFocus(Qt::OtherFocusReason); });
        return;
    }
}

}  // namespace

void TfrmCadClientes::Gravar() {
    TDataSet& ds = FClientes->GetDataSet();
    ds.UpdateRecord();
    if (ds.State() == dsEdit && !IncluindoRegistro()) ExigirDireitoDoPrograma(&TPermissoes::PodeAlterar);
    // A refusal of the apply is shown by the object itself: its text names the field too.
    QString recusa;
    const TPergunta anterior = FClientes->OnPergunta;
    FClientes->OnPergunta = [&recusa, anterior](const QString& Texto, const QString& Titulo, int Flags) {
        recusa = Texto;
        return ::Perguntar(anterior, Texto, Titulo, Flags);
    };
    const auto restaurar = qScopeGuard([&] { FClientes->OnPergunta = anterior; });
    try {
        ValidarDados();
        FClientes->ValidarContaCredito(ds.FieldByName(QStringLiteral("conta_credito_id")).Value());
        const QString tipo = Texto(ds, "tipo_cadastro");
        if (tipo == u"N" || tipo == u"Q") ValidarCEPLocal();
        GravarNaSessao(FSessao.get(), [&] {
            FClientes->Post();
            AposGravar();
        });
    } catch (const Exception& e) {
        // The box names the field; the focus waits in it when the box closes.
        FocarCampoRecusado(*this, recusa.isEmpty() ? e.Message() : recusa);
        throw;
    }
    edtCodigo->SetText(VarToStr(FClientes->GetCodigo()));
    edtCodigo->setFocus();
    actAprovarCredito->SetEnabled(Pode(&TPermissoes::PodeAcessar, "APROVARCRED"));
}

void TfrmCadClientes::AntesExcluir() {
    TDataSet& ds = FClientes->GetDataSet();
    const bool fisica = Texto(ds, "atipo") != u"J";
    const QString texto = QString::fromUtf8("Cliente Excluído: %1-%2 CPF: %3 RG: %4 Fone: %5")
                              .arg(VarToInt(FClientes->GetCodigo()), 5, 10, QLatin1Char('0'))
                              .arg(Texto(ds, "anome"), fisica ? Texto(ds, "acpf") : Texto(ds, "acgc"),
                                   fisica ? Texto(ds, "arg") : Texto(ds, "acgf"),
                                   Texto(ds, "afone") + QStringLiteral(" / ") + Texto(ds, "acelular"));
    GravarLogSistemaNaTransacao(texto.left(200), 3, FSessao->GetTransaction());
}

void TfrmCadClientes::Excluir() {
    if (!Confirmar(QStringLiteral("Quer realmente excluir este registro?"), QString::fromUtf8("Exclusão"))) return;
    GravarNaSessao(FSessao.get(), [&] {
        AntesExcluir();
        FClientes->Delete();
        FClientes->ApplyUpdates();
    });
    edtCodigo->SetText(QString());
    edtCodigo->setFocus();
}

void TfrmCadClientes::Cancelar() {
    TfrmCadDataSet::Cancelar();
    FClientes->CancelarAtualizacoes();
    edtCodigo->setFocus();
    actAprovarCredito->SetEnabled(Pode(&TPermissoes::PodeAcessar, "APROVARCRED"));
}

void TfrmCadClientes::InserirAnexo(const QString& Assunto, const QString& Arquivo) {
    const auto recusar = [](const QString& Mensagem, const QString& Titulo) {
        MessageBox(Mensagem, Titulo, MB_OK | MB_ICONERROR);
        Abort();
    };
    const QString assunto = Assunto.trimmed();
    if (assunto.size() <= 4)
        recusar(QString::fromUtf8("Informe um assunto/descrição válido e tente novamente."), Caption());
    TClientDataSet& anexos = FClientes->Anexos();
    for (anexos.First(); !anexos.Eof(); anexos.Next())
        if (Texto(anexos, "descricao").compare(assunto, Qt::CaseInsensitive) == 0)
            recusar(QString::fromUtf8("Já existe um anexo com este mesmo assunto/descrição, informe outro e tente "
                                      "novamente."),
                    Caption());
    if (!QFileInfo(Arquivo).isFile()) recusar(QString::fromUtf8("O arquivo a ser anexado não foi localizado"), Caption());
    const auto limpar = [this] {
        edtAssunto->SetText(QString());
        edtAnexo->SetText(QString());
    };
    QString gravado = Arquivo;
    QTemporaryDir temporaria;
    // ".JPG" as a camera writes it is a JPEG too.
    const QString extensao = QFileInfo(Arquivo).suffix().toLower();
    if (extensao == u"jpg" || extensao == u"jpeg") {
        int tamanho = 100, compressao = 60;
        if (Servicos().PreverJpeg && !Servicos().PreverJpeg(Arquivo, tamanho, compressao)) {
            limpar();
            return;
        }
        gravado = temporaria.filePath(QFileInfo(Arquivo).completeBaseName() + QStringLiteral(".tmp"));
        RecomprimirJpeg(Arquivo, gravado, tamanho, compressao);
    }
    QFile arquivo(gravado);
    if (arquivo.size() > LimiteAnexo) {
        limpar();
        MessageBox(QString::fromUtf8("O arquivo selecionado excede o limite de tamanho de %1 MB").arg(LimiteAnexo >> 20),
                   QStringLiteral("Anexar arquivos"), MB_OK | MB_ICONERROR);
        return;
    }
    if (!arquivo.open(QIODevice::ReadOnly))
        recusar(QString::fromUtf8("O arquivo a ser anexado não foi localizado"), Caption());
    const QByteArray conteudo = arquivo.readAll();
    TDataSet& ds = FClientes->GetDataSet();
    if (ds.State() == dsBrowse) ds.Edit();
    anexos.Append();
    anexos.FieldByName(QStringLiteral("cliente_id")).SetValue(FClientes->GetCodigo());
    if (UsuarioLogado) {
        anexos.FieldByName(QStringLiteral("usuario_id")).SetValue(UsuarioLogado->GetCodigo());
        anexos.FieldByName(QStringLiteral("anomeusuario")).SetAsString(UsuarioLogado->GetNome());
    }
    anexos.FieldByName(QStringLiteral("data_hora")).SetAsDateTime(Now());
    anexos.FieldByName(QStringLiteral("descricao")).SetAsString(Assunto);
    anexos.FieldByName(QStringLiteral("conteudo")).SetAsBytes(conteudo);
    anexos.FieldByName(QStringLiteral("nome_arquivo")).SetAsString(QFileInfo(Arquivo).fileName());
    anexos.Post();
    limpar();
}

void TfrmCadClientes::ExcluirAnexo() {
    TClientDataSet& anexos = FClientes->Anexos();
    if (anexos.IsEmpty()) return;
    if (MessageBox(QString::fromUtf8("Confirma a exclusão do anexo?"), QStringLiteral("Excluir Anexo"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    anexos.Delete();
}

void TfrmCadClientes::AprovarCredito() {
    AprovarCreditoDe(FClientes->GetCodigo(), ::EmEdicao(FClientes->GetDataSet()), FSessao.get(), Caption());
}

void TfrmCadClientes::AprovarCreditoDe(const QVariant& Codigo, bool EmEdicao, IConnectionSession* Sessao,
                                       const QString& Titulo) {
    ExigirDireito(QStringLiteral("APROVARCRED"), &TPermissoes::PodeAcessar);
    if (EmEdicao) {
        MostrarAviso(QString::fromUtf8("Você deve salvar antes de aprovar o crédito"));
        return;
    }
    if (VarIsNull(Codigo)) return;
    TContas contas(nullptr, Sessao ? Sessao->Contexto() : TDBContext());
    if (contas.FindByCliente(Codigo)) {
        MessageBox(QString::fromUtf8("O crédito deste cliente já foi aprovado"), Titulo, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!Servicos().AprovarCredito) {
        MostrarAviso(QString::fromUtf8("Aprovação de crédito indisponível"));
        return;
    }
    Currency limite;
    QVariant grupo;
    if (!Servicos().AprovarCredito(limite, grupo)) return;
    const int cliente = VarToInt(Codigo);
    GravarNaSessao(Sessao, [&] {
        contas.CriarConta(QStringLiteral("C/%1").arg(cliente, 4, 10, QLatin1Char('0')), QString::number(cliente), Date(),
                          Currency(), false, true, limite, limite > Currency(), grupo);
        contas.VincularCliente(cliente);
    });
}

void TfrmCadClientes::PropriedadesConta() {
    PropriedadesContaDe(FClientes->GetCodigo(), QLatin1String(Tipos), FSessao.get(), Caption());
}

void TfrmCadClientes::PropriedadesContaDe(const QVariant& Codigo, const QString& TiposCadastro,
                                          IConnectionSession* Sessao, const QString& Titulo) {
    ExigirDireitoNomeado(QStringLiteral("PROPR_CONTA_CLI"), &TPermissoes::PodeAcessar);
    // Read afresh: the account may have been created since the customer was opened.
    QVariant conta;
    if (!VarIsNull(Codigo)) {
        TClientesMD outro(nullptr, Sessao ? Sessao->Contexto() : TDBContext());
        if (outro.FindByCodigoTipos(VarToInt(Codigo), TiposCadastro)) outro.GetContaID(conta);
    }
    if (VarIsNull(conta) || !Servicos().PropriedadesConta) {
        MessageBox(QStringLiteral("Este cliente ainda não tem conta"), Titulo, MB_OK | MB_ICONINFORMATION);
        return;
    }
    Servicos().PropriedadesConta(VarToInt(conta));
}

QString TfrmCadClientes::NomeRelacionado(const char* Campo) const {
    TDataSet& ds = FClientes->GetDataSet();
    if (!ds.Active()) return {};
    const QVariant valor = ds.FieldByName(QLatin1String(Campo)).Value();
    if (VarIsNull(valor) || VarToStr(valor).trimmed().isEmpty()) return {};
    const QString campo = QLatin1String(Campo);
    // The payment form and the bank are text codes: "5" is not "05".
    if (campo == u"pagamento")
        return PrimeiroValor(QStringLiteral("select descricao from formas_pgto where (linativo = 'F') "
                                            "and (bin_and(flags, 2) = 0) and codigo = :codigo"),
                             VarToStr(valor).trimmed());
    if (campo == u"acodbanco")
        return PrimeiroValor(QStringLiteral("select adescricao from bancos where acodbanco = :codigo"),
                             VarToStr(valor).trimmed());
    const int codigo = VarToInt(valor);
    QString nome;
    if (campo == u"perfil_pgto_id") {
        nome = PrimeiroValor(QStringLiteral("select descricao from perfis_pgto where id = :codigo"), codigo);
    } else if (campo == u"vendedor_id" || campo == u"corretor_id") {
        TVendedores::ObterNome(codigo, nome);
    } else if (campo == u"grupo_id") {
        TGruposClientes::ObterDescricao(codigo, nome);
    } else if (campo == u"parent_id") {
        TClientes::ObterNomeConvenio(codigo, nome);
    } else if (campo == u"transportadora_id") {
        TFornecedores::ObterNomeTransportador(codigo, nome);
    } else if (campo == u"conta_credito_id") {
        TContas contas(nullptr, FSessao ? FSessao->Contexto() : TDBContext());
        if (contas.FindByKey(codigo)) nome = contas.GetNumero().trimmed() + QStringLiteral(" - ") + contas.GetNome();
    }
    return nome;
}

void TfrmCadClientes::ExibirNomesRelacionados() {
    for (const auto& [campo, rotulo] : std::as_const(FNomes))
        rotulo->setText(NomeRelacionado(campo.toLatin1().constData()));
}

void TfrmCadClientes::PesquisarRelacionado(const char* Campo) {
    const QString campo = QLatin1String(Campo);
    IBundlePtr dados;
    bool escolhido = false;
    if (campo == u"vendedor_id" || campo == u"corretor_id")
        escolhido = TfrmDlgPesquisaVendedor::Pesquisar(
            dados, campo == u"vendedor_id" ? TfrmDlgPesquisaVendedor::fvVendedores : TfrmDlgPesquisaVendedor::fvCorretores);
    else if (campo == u"grupo_id")
        escolhido = TfrmDlgPesquisaGruposClientes::Pesquisar(dados);
    else if (campo == u"parent_id")
        escolhido = TfrmDlgPesquisaCliente::PesquisarComFiltro(dados, QStringLiteral("ExibirConvenios=True"), true);
    else if (campo == u"transportadora_id")
        escolhido = TfrmDlgPesquisaForn::PesquisarComFiltro(dados, QStringLiteral("ExibirTransportadores=True;"), false);
    else if (campo == u"pagamento")
        escolhido = TfrmDlgPesquisaFormasPgto::Pesquisar(dados);
    else if (campo == u"perfil_pgto_id")
        escolhido = TfrmDlgPesquisaPerfisPgto::Pesquisar(dados);
    else if (campo == u"acodbanco")
        escolhido = TfrmDlgPesquisaBanco::Pesquisar(dados);
    QVariant valor;
    if (campo == u"conta_credito_id") {
        // Credit accounts not yet linked to a customer or supplier.
        int conta = 0;
        if (!TfrmDlgPesquisaConta::Executar(
                conta, TfrmDlgPesquisaConta::TipoCredito | TfrmDlgPesquisaConta::TipoSemDono))
            return;
        valor = conta;
    } else if (!escolhido || !dados) {
        return;
    } else if (campo == u"pagamento" || campo == u"acodbanco") {
        valor = dados->GetString(QStringLiteral("codigo"));
    } else if (campo == u"perfil_pgto_id") {
        // The customer keeps the profile's key, the search hands back its code.
        const QString id = PrimeiroValor(QStringLiteral("select id from perfis_pgto where codigo = :codigo"),
                                         dados->GetInteger(QStringLiteral("codigo")));
        if (!id.isEmpty()) valor = id.toInt();
    } else {
        valor = dados->GetVariant(QStringLiteral("codigo"));
    }
    TDataSet& ds = FClientes->GetDataSet();
    if (ds.State() == dsBrowse) ds.Edit();
    ds.FieldByName(campo).SetValue(valor);
}

void TfrmCadClientes::AtualizarCidadesEmpregador() {
    if (!FCidadesEmpregador) return;
    // The state shown, chosen but not yet written to the row as well.
    const QString uf = lkEmpUF->KeyValue().toString().trimmed();
    if (FCidadesEmpregador->GetDataSet().Active() && uf == FUFCidadesEmpregador) return;
    FUFCidadesEmpregador = uf;
    FCidadesEmpregador->FindByUF(uf.isEmpty() ? -1 : TUFs::CodigoIBGE(uf));
}

void TfrmCadClientes::ValidarCidadeEmpregador() {
    TClientDataSet& emp = FClientes->Empregador();
    if (!emp.Active() || emp.IsEmpty()) return;
    const QString cidade = Texto(emp, "acidade");
    if (cidade.isEmpty()) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from cidade where cidade_descricao = :cidade"));
    q->Params().ParamByName(QStringLiteral("cidade")).SetAsString(cidade);
    q->Open();
    if (VarToInt(q->Fields()[0].Value()) > 0) return;
    dlcbEmpCidade->setFocus();
    throw Exception(QString::fromUtf8("Cidade não localizada"));
}

QString TfrmCadClientes::PrimeiroValor(const QString& SQL, const QVariant& Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(SQL);
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Open();
    return q->Eof() ? QString() : VarToStr(q->Fields()[0].Value()).trimmed();
}

void TfrmCadClientes::PesquisarCliente() {
    TDataSet& ds = FClientes->GetDataSet();
    if (ds.State() != dsInsert) ExigirDireitoDoPrograma(&TPermissoes::PodeConsultar);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::PesquisarComFiltro(
            dados,
            QStringLiteral("ExibirClientes=True;ExibirConvenios=True;ExibirClientesDeCheque=True;"
                           "ExibirClientesInativos=True;ExibirFone=True"),
            true) ||
        !dados)
        return;
    CancelarLinhasDetalhe();
    if (!FClientes->FindByCodigoTipos(dados->GetInteger(QStringLiteral("codigo")), QLatin1String(Tipos))) return;
    edtCodigo->SetText(VarToStr(FClientes->GetCodigo()));
    edtAssunto->SetText(QString());
    edtAnexo->SetText(QString());
    ExibirNomesRelacionados();
    MostrarDocumento();
    edtNome->setFocus();
}

void TfrmCadClientes::EditarLinhaDetalhe(TDataSet& Detalhe) {
    TDataSet& ds = FClientes->GetDataSet();
    if (ds.State() == dsBrowse) ds.Edit();
    if (Detalhe.State() != dsBrowse) return;
    if (Detalhe.IsEmpty())
        Detalhe.Append();
    else
        Detalhe.Edit();
}

void TfrmCadClientes::PesquisarFormaPgto() {
    TClientDataSet& formas = FClientes->FormasPgto();
    if (!formas.Active()) return;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaFormasPgto::Pesquisar(dados) || !dados) return;
    EditarLinhaDetalhe(formas);
    formas.FieldByName(QStringLiteral("pgto_id")).SetAsString(dados->GetString(QStringLiteral("codigo")));
    formas.FieldByName(QStringLiteral("descricao")).SetAsString(dados->GetString(QStringLiteral("descricao")));
    formas.Post();
}

void TfrmCadClientes::PesquisarCEPEndereco() {
    ExigirDireito(QStringLiteral("CEPS"), &TPermissoes::PodeConsultar);
    TClientDataSet& e = FClientes->Enderecos();
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCEP::Pesquisar(dados) || !dados) return;
    EditarLinhaDetalhe(e);
    e.FieldByName(QStringLiteral("acep")).SetAsString(dados->GetString(QStringLiteral("cep")));
}

void TfrmCadClientes::Pesquisar() {
    QWidget* foco = QApplication::focusWidget();
    const auto dentro = [foco](QWidget* W) { return foco && W && (foco == W || W->isAncestorOf(foco)); };
    if (dentro(edtCodigo)) {
        PesquisarCliente();
    } else if (dentro(edtCPF) || dentro(edtCNPJ)) {
        CarregarDadosCNPJ();
    } else if (dentro(grdFormasPgto)) {
        PesquisarFormaPgto();
    } else if (dentro(grdEnderecos)) {
        const int coluna = grdEnderecos->currentIndex().column();
        if (coluna >= 0 && grdEnderecos->Columns()[coluna].FieldName().compare(QStringLiteral("ACEP"), Qt::CaseInsensitive) == 0)
            PesquisarCEPEndereco();
    } else {
        for (const auto& [campo, rotulo] : std::as_const(FNomes))
            if (dentro(rotulo->parentWidget())) {
                PesquisarRelacionado(campo.toLatin1().constData());
                return;
            }
    }
}

void TfrmCadClientes::AtualizarCidadesLista() {
    TClientDataSet& e = FClientes->Enderecos();
    const QString uf = e.Active() && !e.IsEmpty() ? Texto(e, "auf") : QString();
    TColumns& c = grdEnderecos->Columns();
    if (c[c.IndexOf(QStringLiteral("AUF"))].PickList().isEmpty()) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select auf from regioes order by auf"));
        q->Open();
        QStringList ufs;
        for (; !q->Eof(); q->Next()) ufs << VarToStr(q->GetFieldValue(QStringLiteral("auf"))).trimmed();
        c[c.IndexOf(QStringLiteral("AUF"))].SetPickList(ufs);
    }
    if (uf == FUFCidadesLista) return;
    FUFCidadesLista = uf;
    QStringList cidades;
    if (!uf.isEmpty()) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select cidade_descricao from cidade where uf_cod_ibge = :uf "
                                           "order by cidade_descricao"));
        q->Params().ParamByName(QStringLiteral("uf")).SetAsInteger(TUFs::CodigoIBGE(uf));
        q->Open();
        for (; !q->Eof(); q->Next()) cidades << VarToStr(q->GetFieldValue(QStringLiteral("cidade_descricao"))).trimmed();
    }
    c[c.IndexOf(QStringLiteral("ACIDADE"))].SetPickList(cidades);
}

void TfrmCadClientes::EscolherAnexo() {
    const QString arquivo =
        ::TServicos::Arquivos().AbrirArquivo(QStringLiteral("Anexo"), QString(), QString::fromUtf8(FiltroAnexos));
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) edtAnexo->SetText(arquivo);
}

QString TfrmCadClientes::AbrirAnexo() {
    TClientDataSet& anexos = FClientes->Anexos();
    if (!anexos.Active() || anexos.IsEmpty()) return {};
    const QString caminho =
        GravarArquivoTemporario(anexos.FieldByName(QStringLiteral("conteudo")).AsBytes(), Texto(anexos, "nome_arquivo"));
    ::TServicos::Shell().Abrir(caminho);
    return caminho;
}

void TfrmCadClientes::CriarFornecedor() {
    if (VarIsNull(FClientes->GetCodigo())) {
        MessageBox(QString::fromUtf8("Abra o cadastro de algum cliente para poder efetuar esta operação"),
                   QString::fromUtf8("Operação inválida"), MB_OK | MB_ICONERROR);
        return;
    }
    ExigirDireitoNomeado(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeIncluir);
    ValidarDados();
    if (MessageBox(QString::fromUtf8("Você está prestes a cadastrar esse cliente como Fornecedor. Confima?"),
                   QString::fromUtf8("Confirmação"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    FClientes->CriarFornecedor();
    MessageBox(QString::fromUtf8("Operação realizada com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
}
