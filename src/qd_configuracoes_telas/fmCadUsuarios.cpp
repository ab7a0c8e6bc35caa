#include "fmCadUsuarios.h"

#include "dmUtilities.h"
#include "fmCadPermissoes.h"
#include "fmDlgAlterarSenha.h"
#include "fmDlgPesquisaUsuario.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <System.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaCEP.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uQD_Proc.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>

namespace fmCadUsuarios_impl {

const QString Chave = QStringLiteral("USUARIOS");

void Exigir(bool (TPermissoes::*Teste)(const QString&) const) { ExigirDireito(Chave, Teste); }

int CodigoLogado() {
    const QVariant codigo = UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant();
    return codigo.isNull() ? -1 : codigo.toInt();
}

// Rows of a read-only look-up on the shared attachment.
void Listar(const QString& Sql, const QList<std::pair<QString, QVariant>>& Parametros,
            const std::function<void(const TIBSQL&)>& Linha) {
    if (!Connection) return;
    TIBSQL sql;
    sql.SetDatabase(&Connection->GetDatabase());
    sql.SQL().SetText(Sql);
    for (const auto& [nome, valor] : Parametros) sql.ParamByName(nome).SetValue(valor);
    for (sql.ExecQuery(); !sql.Eof(); sql.Next()) Linha(sql);
    sql.Close();
}

void Avisar(const QString& Texto) { Application->MessageBox(Texto, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING); }

// A search button with the shared magnifier glyph.
TSpeedButton* NovaLupa(QWidget* Pai, const QString& Nome, const QString& Dica) {
    auto* botao = new TSpeedButton(Pai, Nome);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    botao->SetGlyph(lupa);
    botao->setToolTip(Dica);
    botao->setFixedSize(26, 24);
    return botao;
}

// Puts Botao at the right of the edit, in the edit's cell of Grade.
void AoLado(QGridLayout* Grade, QWidget* Edicao, QWidget* Botao) {
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    Grade->getItemPosition(Grade->indexOf(Edicao), &linha, &coluna, &linhas, &colunas);
    Grade->removeWidget(Edicao);
    auto* caixa = new QWidget(Edicao->parentWidget());
    auto* fila = new QHBoxLayout(caixa);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(2);
    Edicao->setParent(caixa);
    Botao->setParent(caixa);
    fila->addWidget(Edicao, 1);
    fila->addWidget(Botao);
    Grade->addWidget(caixa, linha, coluna, linhas, colunas);
}

}  // namespace fmCadUsuarios_impl

TfrmCadUsuarios::TfrmCadUsuarios(QWidget* Owner) : TfrmCadPessoa(Owner) {
    // Bound before the object opens: the base binds the name to another column.
    edtNome->SetDataField(QStringLiteral("ANOMEUSUARIO"));
    SetChavePrograma(fmCadUsuarios_impl::Chave);
    FUsuarios = new TUsuarios(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FUsuarios);
    FUsuarios->FindByKey(-1);
    DSDados.SetDataSet(&FUsuarios->GetDataSet());
    dsGrupos.SetDataSet(&FUsuarios->qryGrupos);
    CriarComponentes();
}

TfrmCadUsuarios::~TfrmCadUsuarios() {
    dbgGrupos->SetDataSource(nullptr);
    dsGrupos.OnDataChange = nullptr;
    dsGrupos.SetDataSet(nullptr);
    DSDados.SetDataSet(nullptr);
}

void TfrmCadUsuarios::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadUsuarios"));
    SetCaption(QStringLiteral("Cadastro de usuários"));
    lblRazaoSocial->setText(QStringLiteral("Nome do usuário"));
    edtCodigo->setToolTip(QStringLiteral("Código dos usuários"));
    edtNome->setToolTip(QStringLiteral("Nome do usuário"));

    spdPesquisa = fmCadUsuarios_impl::NovaLupa(this, QStringLiteral("spdPesquisa"),
                                               QStringLiteral("Pesquisar usuários (F3)"));
    ColocarBotaoPesquisa(spdPesquisa);
    Ligar(spdPesquisa, &QToolButton::clicked, this, &TfrmCadUsuarios::PesquisarUsuario);
    actPesquisa->OnExecute = [this](TAction&) { Pesquisar(); };

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    grade->setVerticalSpacing(2);
    int linha = 0;
    // A control under its label, on the current pair of grid rows.
    const auto rotular = [&](QWidget* Controle, const QString& Rotulo, int Coluna, int Largura) {
        auto* l = new QLabel(Rotulo, painel);
        l->setBuddy(Controle);
        grade->addWidget(l, linha, Coluna, 1, Largura);
        grade->addWidget(Controle, linha + 1, Coluna, 1, Largura);
    };
    const auto campo = [&](const char* Nome, const char* Campo, const QString& Rotulo, int Coluna, int Largura = 1) {
        auto* e = new TDBEdit(painel, QString::fromLatin1(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QString::fromLatin1(Campo));
        rotular(e, Rotulo, Coluna, Largura);
        return e;
    };
    edtEndereco = campo("edtEndereco", "AENDERECO", QStringLiteral("Endereço"), 0, 2);
    edtBairro = campo("edtBairro", "ABAIRRO", QStringLiteral("Bairro"), 2);
    linha += 2;
    edtCEP = campo("edtCEP", "ACEP", QStringLiteral("CEP"), 0);
    spdPesquisaCEP = fmCadUsuarios_impl::NovaLupa(painel, QStringLiteral("spdPesquisaCEP"),
                                                  QStringLiteral("Pesquisar CEP (F3)"));
    fmCadUsuarios_impl::AoLado(grade, edtCEP, spdPesquisaCEP);
    const auto lista = [&](const char* Nome, const QString& Rotulo, int Coluna, int Largura) {
        auto* c = new QComboBox(painel);
        c->setObjectName(QString::fromLatin1(Nome));
        rotular(c, Rotulo, Coluna, Largura);
        return c;
    };
    dlcbUF = lista("dlcbUF", QStringLiteral("UF"), 1, 1);
    dlcbCidade = lista("dlcbCidade", QStringLiteral("Cidade"), 2, 2);
    linha += 2;
    edtFone = campo("edtFone", "AFONE", QStringLiteral("Telefone"), 0);
    edtEMail = campo("edtEMail", "AEMAIL", QStringLiteral("E-mail"), 1, 2);
    InstalarFiltro(edtCEP, &TfrmToolBarForm::SomenteNumerosKeyPress);
    InstalarFiltro(edtFone, &TfrmToolBarForm::FoneKeyPress);
    InstalarFiltro(edtNome, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    // Addresses are kept in lower case.
    Ligar(edtEMail, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        if (Texto != Texto.toLower()) {
            const int pos = edtEMail->cursorPosition();
            edtEMail->setText(Texto.toLower());
            edtEMail->setCursorPosition(pos);
        }
    });
    linha += 2;

    const auto marca = [&](const char* Nome, const char* Campo, const QString& Legenda, int Coluna) {
        auto* c = new TDBCheckBox(painel, QString::fromLatin1(Nome));
        c->SetCaption(Legenda);
        c->SetDataSource(&DSDados);
        c->SetDataField(QString::fromLatin1(Campo));
        grade->addWidget(c, linha, Coluna);
        return c;
    };
    dckSupervisorGeral = marca("dckSupervisorGeral", "LSUPERVISOR", QStringLiteral("Supervisor Geral"), 0);
    dckSupervisorCx = marca("dckSupervisorCx", "LSUPERVISORDECX", QStringLiteral("Supervisor de Caixa"), 1);
    dckVendedor = marca("dckVendedor", "LVENDEDOR", QStringLiteral("Vendedor/Corretor"), 2);
    DBCheckBox1 = marca("DBCheckBox1", "INATIVO", QStringLiteral("Inativo"), 3);
    ++linha;
    edtCodVendedor = campo("edtCodVendedor", "COD_VENDEDOR", QStringLiteral("Vendedor"), 0);
    spdPesquisaVendedor = fmCadUsuarios_impl::NovaLupa(painel, QStringLiteral("spdPesquisaVendedor"),
                                                       QStringLiteral("Pesquisar vendedores (F3)"));
    fmCadUsuarios_impl::AoLado(grade, edtCodVendedor, spdPesquisaVendedor);
    edtNomeVendedor = new TztEdit(painel, QStringLiteral("edtNomeVendedor"));
    edtNomeVendedor->setReadOnly(true);
    edtNomeVendedor->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(edtNomeVendedor, linha + 1, 1, 1, 2);
    InstalarFiltro(edtCodVendedor, &TfrmToolBarForm::SomenteNumerosKeyPress);
    linha += 2;

    edtNovaSenha = new TztEdit(painel, QStringLiteral("edtNovaSenha"));
    edtConfirmeSenha = new TztEdit(painel, QStringLiteral("edtConfirmeSenha"));
    lblNovaSenha = new QLabel(QStringLiteral("Senha"), painel);
    lblConfirmeSenha = new QLabel(QStringLiteral("Confirme a senha"), painel);
    lblNovaSenha->setBuddy(edtNovaSenha);
    lblConfirmeSenha->setBuddy(edtConfirmeSenha);
    for (TztEdit* e : {edtNovaSenha, edtConfirmeSenha}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(TUsuarios::MaxTamanhoSenha());
    }
    btnAlterarSenha = new TztButton(painel, QStringLiteral("btnAlterarSenha"));
    btnAlterarSenha->SetCaption(QStringLiteral("&Modificar Senha"));
    // Only a supervisor may set another user's password without the old one.
    btnAlterarSenha->setEnabled(UsuarioLogado && UsuarioLogado->GetSupervisor());
    btnGerenciarAcessos = new TztButton(painel, QStringLiteral("btnGerenciarAcessos"));
    btnGerenciarAcessos->SetCaption(QStringLiteral("&Gerenciar Acessos"));
    grade->addWidget(lblNovaSenha, linha, 0);
    grade->addWidget(lblConfirmeSenha, linha, 1);
    grade->addWidget(edtNovaSenha, linha + 1, 0);
    grade->addWidget(edtConfirmeSenha, linha + 1, 1);
    grade->addWidget(btnAlterarSenha, linha + 1, 2);
    grade->addWidget(btnGerenciarAcessos, linha + 1, 3);
    linha += 2;

    lblGrupos = new QLabel(QStringLiteral("Grupos"), painel);
    dbgGrupos = new TDBGrid(painel, QStringLiteral("dbgGrupos"));
    dbgGrupos->SetDataSource(&dsGrupos);
    dbgGrupos->Columns().Add(QStringLiteral("GRUPO_ID"), QStringLiteral("Grupo"));
    dbgGrupos->Columns().Add(QStringLiteral("ANOMEUSUARIO"), QStringLiteral("Nome do grupo")).SetReadOnly(true);
    dbgGrupos->setMinimumHeight(90);
    grade->addWidget(lblGrupos, linha, 0, 1, 2);
    grade->addWidget(dbgGrupos, linha + 1, 0, 1, 2);
    memObservacoes = new TDBMemo(painel, QStringLiteral("memObservacoes"));
    memObservacoes->SetDataSource(&DSDados);
    memObservacoes->SetDataField(QStringLiteral("OBSERVACOES"));
    memObservacoes->setMinimumHeight(90);
    auto* lblObs = new QLabel(QStringLiteral("Observações"), painel);
    lblObs->setBuddy(memObservacoes);
    grade->addWidget(lblObs, linha, 2, 1, 2);
    grade->addWidget(memObservacoes, linha + 1, 2, 1, 2);
    // The photo, with its buttons, beside the address and flags.
    imgFoto = new QLabel(painel);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(120, 140);
    imgFoto->setFrameShape(QFrame::StyledPanel);
    imgFoto->setAlignment(Qt::AlignCenter);
    btnAbrirFoto = new TztButton(painel, QStringLiteral("btnAbrirFoto"));
    btnAbrirFoto->SetCaption(QStringLiteral("Abrir foto"));
    btnLimparFoto = new TztButton(painel, QStringLiteral("btnLimparFoto"));
    btnLimparFoto->SetCaption(QStringLiteral("Limpar foto"));
    for (auto [botao, imagem] : {std::pair{btnAbrirFoto, 7}, std::pair{btnLimparFoto, 6}}) {
        QPixmap glifo;
        CarregarImagemDaBarra(imagem, glifo);
        botao->setIcon(glifo);
    }
    grade->addWidget(imgFoto, 0, 4, 6, 1, Qt::AlignTop | Qt::AlignHCenter);
    grade->addWidget(btnAbrirFoto, 6, 4);
    grade->addWidget(btnLimparFoto, 7, 4);
    grade->setColumnStretch(0, 2);
    grade->setColumnStretch(1, 2);
    grade->setColumnStretch(2, 2);
    grade->setColumnStretch(3, 1);
    AdicionarAoCorpo(painel);
    MostrarSenhas(false);

    CarregarEstados();
    MostrarRegiao();
    MostrarVendedor();
    MostrarFoto();
    const auto anterior = DSDados.OnDataChange;
    DSDados.OnDataChange = [this, anterior](QObject* Sender, TField* Field) {
        if (anterior) anterior(Sender, Field);
        Guard([this, Field] {
            MostrarRegiao();
            if (!Field || Field->FieldName().compare(QLatin1String("COD_VENDEDOR"), Qt::CaseInsensitive) == 0)
                MostrarVendedor();
            if (!Field || Field->FieldName().compare(QLatin1String("GFOTO"), Qt::CaseInsensitive) == 0)
                MostrarFoto();
        });
    };
    Ligar(btnAbrirFoto, &TButton::clicked, this, &TfrmCadUsuarios::btnAbrirFotoClick);
    Ligar(btnLimparFoto, &TButton::clicked, this, &TfrmCadUsuarios::btnLimparFotoClick);
    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, &TfrmCadUsuarios::edtCodVendedorExit);
    Ligar(spdPesquisaCEP, &QToolButton::clicked, this, &TfrmCadUsuarios::PesquisarCEP);
    Ligar(spdPesquisaVendedor, &QToolButton::clicked, this, &TfrmCadUsuarios::PesquisarVendedor);
    dsGrupos.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { dsGruposDataChange(Field); }); };
    Ligar(qApp, &QApplication::focusChanged, this, &TfrmCadUsuarios::memObservacoesFoco);
    Ligar(dlcbUF, &QComboBox::activated, this, [this](int Indice) {
        EscolherRegiao(QStringLiteral("AUF"), dlcbUF->itemData(Indice));
    });
    Ligar(dlcbCidade, &QComboBox::activated, this, [this](int Indice) {
        EscolherRegiao(QStringLiteral("ACIDADE"), dlcbCidade->itemData(Indice));
    });

    disconnect(edtCodigo, &TztCustomEdit::Exit, this, nullptr);
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadUsuarios::edtCodigoExitUsuario);
    Ligar(btnGerenciarAcessos, &TButton::clicked, this, &TfrmCadUsuarios::btnGerenciarAcessosClick);
    Ligar(btnAlterarSenha, &TButton::clicked, this, &TfrmCadUsuarios::btnAlterarSenhaClick);
    // A new password asks to be confirmed again.
    Ligar(edtNovaSenha, &QLineEdit::textEdited, this, [this] { edtConfirmeSenha->clear(); });
}

void TfrmCadUsuarios::FormCreate() {
    TfrmCadPessoa::FormCreate();
    // Group membership came with version 8; personalisation 4 had it before.
    const bool grupos = VersaoMaior() >= 8 || (Config && Config->GetCodCliente() == 4);
    lblGrupos->setVisible(grupos);
    dbgGrupos->setVisible(grupos);
}

int TfrmCadUsuarios::VersaoMaior() const {
    quint16 maior = 0, menor = 0, release = 0, build = 0;
    GetFileVersion(QCoreApplication::applicationFilePath(), maior, menor, release, build);
    return maior;
}

void TfrmCadUsuarios::CarregarEstados() {
    dlcbUF->clear();
    fmCadUsuarios_impl::Listar(QStringLiteral("select auf, anomeuf, acoduf from regioes order by anomeuf"), {},
                               [this](const TIBSQL& Linha) {
                                   const QString uf = Linha.FieldByName(QStringLiteral("auf")).AsString().trimmed();
                                   dlcbUF->addItem(uf + QStringLiteral(" - ") +
                                                       Linha.FieldByName(QStringLiteral("anomeuf")).AsString(),
                                                   uf);
                                   dlcbUF->setItemData(dlcbUF->count() - 1,
                                                       Linha.FieldByName(QStringLiteral("acoduf")).AsString(),
                                                       Qt::UserRole + 1);
                               });
}

void TfrmCadUsuarios::CarregarCidades() {
    dlcbCidade->clear();
    bool numero = false;
    const int codigoUF = dlcbUF->currentData(Qt::UserRole + 1).toString().toInt(&numero);
    if (!numero) return;
    fmCadUsuarios_impl::Listar(QStringLiteral("select cidade_cod_ibge, cidade_descricao "
                                              "from cidade "
                                              "where uf_cod_ibge = :acoduf "
                                              "order by cidade_descricao"),
                               {{QStringLiteral("acoduf"), codigoUF}}, [this](const TIBSQL& Linha) {
                                   const QString nome = Linha.FieldByName(QStringLiteral("cidade_descricao")).AsString();
                                   dlcbCidade->addItem(
                                       Linha.FieldByName(QStringLiteral("cidade_cod_ibge")).AsString() +
                                           QStringLiteral(" - ") + nome,
                                       nome);
                               });
}

void TfrmCadUsuarios::MostrarRegiao() {
    if (FMostrandoRegiao) return;
    FMostrandoRegiao = true;
    const auto fim = qScopeGuard([this] { FMostrandoRegiao = false; });
    TDataSet& ds = FUsuarios->GetDataSet();
    const bool comLinha = ds.Active() && !ds.IsEmpty();
    const QString uf = comLinha ? FUsuarios->GetFieldValue(QStringLiteral("AUF")).toString().trimmed() : QString();
    const QString cidade = comLinha ? FUsuarios->GetFieldValue(QStringLiteral("ACIDADE")).toString() : QString();
    const int indiceUF = uf.isEmpty() ? -1 : dlcbUF->findData(uf);
    if (indiceUF != dlcbUF->currentIndex() || (indiceUF >= 0 && dlcbCidade->count() == 0)) {
        dlcbUF->setCurrentIndex(indiceUF);
        CarregarCidades();
    }
    dlcbCidade->setCurrentIndex(cidade.isEmpty() ? -1 : dlcbCidade->findData(cidade));
}

void TfrmCadUsuarios::EscolherRegiao(const QString& Campo, const QVariant& Valor) {
    TDataSet& ds = FUsuarios->GetDataSet();
    if (!ds.Active()) return;
    if (!EmEdicao(ds)) FUsuarios->Edit();
    FUsuarios->SetFieldValue(Campo, Valor);
    // Another state: the city chosen before belongs to the old one.
    if (Campo == QLatin1String("AUF")) FUsuarios->SetFieldValue(QStringLiteral("ACIDADE"), QVariant());
    MostrarRegiao();
}

void TfrmCadUsuarios::MostrarVendedor() {
    TDataSet& ds = FUsuarios->GetDataSet();
    const QVariant codigo =
        ds.Active() && !ds.IsEmpty() ? FUsuarios->GetFieldValue(QStringLiteral("COD_VENDEDOR")) : QVariant();
    QString nome;
    if (!codigo.isNull()) TVendedores::ObterNome(codigo, nome);
    edtNomeVendedor->SetText(nome);
}

void TfrmCadUsuarios::edtCodVendedorExit() {
    const QString texto = edtCodVendedor->Text().trimmed();
    if (texto.isEmpty()) {
        edtNomeVendedor->SetText(QString());
        return;
    }
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    QString nome;
    if (numero && TVendedores::ObterNome(codigo, nome)) {
        edtNomeVendedor->SetText(nome);
        return;
    }
    edtNomeVendedor->SetText(QString());
    if (edtCodVendedor->isVisible() && edtCodVendedor->isEnabled()) edtCodVendedor->setFocus(Qt::OtherFocusReason);
    Application->MessageBox(QStringLiteral("Vendedor não cadastrado"), QStringLiteral("Vendedores"),
                            MB_OK | MB_ICONERROR);
}

void TfrmCadUsuarios::MostrarFoto() {
    TDataSet& ds = FUsuarios->GetDataSet();
    QPixmap foto;
    if (ds.Active() && !ds.IsEmpty()) foto.loadFromData(FUsuarios->FieldByName(QStringLiteral("GFOTO")).AsBytes());
    if (foto.isNull())
        imgFoto->clear();
    else
        imgFoto->setPixmap(foto.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool TfrmCadUsuarios::EscolherFoto(QString& Arquivo) {
    TOpenPictureDialog local;
    TOpenPictureDialog& dialogo = Utilities ? Utilities->OpenPictureDialog1 : local;
    if (!dialogo.Execute()) return false;
    Arquivo = dialogo.FileName;
    return true;
}

void TfrmCadUsuarios::btnAbrirFotoClick() {
    QString arquivo;
    if (!EscolherFoto(arquivo)) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw uAppCore::EValidationError(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(arquivo));
    const QByteArray dados = f.readAll();
    if (!EmEdicao(FUsuarios->GetDataSet())) FUsuarios->Edit();
    FUsuarios->FieldByName(QStringLiteral("GFOTO")).SetAsBytes(dados);
    MostrarFoto();
}

void TfrmCadUsuarios::btnLimparFotoClick() {
    // Cut, not deleted: the photo stays on the clipboard.
    if (!EmEdicao(FUsuarios->GetDataSet())) FUsuarios->Edit();
    TField& campo = FUsuarios->FieldByName(QStringLiteral("GFOTO"));
    QPixmap foto;
    if (foto.loadFromData(campo.AsBytes())) QGuiApplication::clipboard()->setPixmap(foto);
    campo.Clear();
    MostrarFoto();
}

void TfrmCadUsuarios::MostrarSenhas(bool Visiveis) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblNovaSenha, edtNovaSenha, lblConfirmeSenha, edtConfirmeSenha})
        w->setVisible(Visiveis);
    btnAlterarSenha->setVisible(!Visiveis);
}

void TfrmCadUsuarios::edtCodigoExitUsuario() {
    if (IncluindoRegistro()) return;
    fmCadUsuarios_impl::Exigir(&TPermissoes::PodeConsultar);
    edtCodigoExit();
}

void TfrmCadUsuarios::Incluir() {
    TfrmCadPessoa::Incluir();
    edtNovaSenha->clear();
    edtConfirmeSenha->clear();
    MostrarSenhas(true);
}

void TfrmCadUsuarios::Gravar() {
    TDataSet& ds = FUsuarios->GetDataSet();
    const QVariant codigo = FUsuarios->GetCodigo();
    if (!codigo.isNull() && codigo.toInt() == 0 && fmCadUsuarios_impl::CodigoLogado() != 0)
        throw uAppCore::EValidationError(
            QStringLiteral("Acesso negado! Somente o usuário BALVENFORGE pode realizar esta operação."));
    const bool incluindo = ds.State() == dsInsert;
    if (EmEdicao(ds)) ds.UpdateRecord();
    if (FUsuarios->GetNome().trimmed().isEmpty()) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Informe o nome do usuario"));
        edtNome->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    const QString senha = edtNovaSenha->Text().toUpper();
    if (incluindo && senha.isEmpty()) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Informe a senha"));
        edtNovaSenha->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    if (EmEdicao(ds)) {
        if (incluindo && senha != edtConfirmeSenha->Text().toUpper()) {
            fmCadUsuarios_impl::Avisar(QStringLiteral("A senha não foi confirmada exatamente. Por favor, assegure-se de que a nova "
                                  "senha e a confirmação são exatamente iguais"));
            edtConfirmeSenha->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (incluindo) FUsuarios->SetSenha(senha);
        // A membership chosen while inserting waits for the user's code,
        // which the user's row takes when it is posted.
        QVariant grupoDoNovo;
        TIBQuery& grupos = FUsuarios->qryGrupos;
        if (incluindo && grupos.Active() && EmEdicao(grupos)) {
            grupoDoNovo = grupos.FieldByName(QStringLiteral("GRUPO_ID")).Value();
            grupos.Cancel();
        }
        AplicarUsuario(grupoDoNovo);
        edtCodigo->SetText(FUsuarios->GetCodigo().toString());
        edtConfirmeSenha->clear();
    }
    edtNovaSenha->clear();
    edtCodigo->setEnabled(true);
    edtCodigo->setFocus(Qt::OtherFocusReason);
    MostrarSenhas(false);
    // The logged-on user's own record: its data and rights are read again.
    const QVariant salvo = FUsuarios->GetCodigo();
    if (UsuarioLogado && !salvo.isNull() && salvo.toInt() == fmCadUsuarios_impl::CodigoLogado()) UsuarioLogado->FindByKey(salvo);
}

void TfrmCadUsuarios::AplicarUsuario(const QVariant& GrupoDoNovo) {
    try {
        FUsuarios->Post();
        if (!GrupoDoNovo.isNull()) {
            TIBQuery& grupos = FUsuarios->qryGrupos;
            grupos.Append();
            grupos.FieldByName(QStringLiteral("GRUPO_ID")).SetValue(GrupoDoNovo);
            grupos.Post();
            FUsuarios->Post();
        }
        FSessao->CommitRetaining();
    } catch (...) {
        Guard([this] { FSessao->RollbackRetaining(); });
        throw;
    }
}

void TfrmCadUsuarios::Pesquisar() {
    QWidget* atual = ActiveControl();
    if (atual == edtCEP) {
        PesquisarCEP();
    } else if (atual == edtCodVendedor) {
        PesquisarVendedor();
    } else if (atual && (atual == dbgGrupos || dbgGrupos->isAncestorOf(atual))) {
        // An empty grid has no current cell; its first column counts, as in the old grid.
        const QModelIndex celula = dbgGrupos->currentIndex();
        const TColumn* coluna = dbgGrupos->ColumnOf(celula.isValid() ? celula.column() : 0);
        if (coluna && coluna->FieldName().compare(QLatin1String("GRUPO_ID"), Qt::CaseInsensitive) == 0)
            EscolherGrupo();
    } else {
        PesquisarUsuario();
    }
}

void TfrmCadUsuarios::PesquisarUsuario() {
    TDataSet* ds = DadosVinculados();
    if (!ds || ds->State() != dsInsert) fmCadUsuarios_impl::Exigir(&TPermissoes::PodeConsultar);
    int codigo = 0;
    if (!EscolherUsuario(codigo)) return;
    FUsuarios->FindByKey(codigo);
    edtCodigo->SetText(QString::number(codigo));
}

void TfrmCadUsuarios::PesquisarCEP() {
    IBundlePtr escolhido;
    if (!TfrmDlgPesquisaCEP::Pesquisar(escolhido)) return;
    if (!EmEdicao(FUsuarios->GetDataSet())) FUsuarios->Edit();
    // The address, district, city and state follow the code (TfrmCadPessoa).
    FUsuarios->SetCEP(escolhido->GetString(QStringLiteral("cep")));
}

void TfrmCadUsuarios::PesquisarVendedor() {
    IBundlePtr escolhido;
    if (!TfrmDlgPesquisaVendedor::Pesquisar(escolhido, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    if (!EmEdicao(FUsuarios->GetDataSet())) FUsuarios->Edit();
    FUsuarios->FieldByName(QStringLiteral("COD_VENDEDOR"))
        .SetAsInteger(escolhido->GetInteger(QStringLiteral("codigo")));
    edtNomeVendedor->SetText(escolhido->GetString(QStringLiteral("nome")));
}

void TfrmCadUsuarios::EscolherGrupo() {
    if (FUsuarios->GetDataSet().State() != dsInsert)
        ExigirDireito(QStringLiteral("GRUPO_USUARIOS"), &TPermissoes::PodeConsultar);
    IBundlePtr escolhido;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(escolhido, TfrmDlgPesquisaUsuario::fpSoGrupos)) return;
    if (!EmEdicao(FUsuarios->GetDataSet())) FUsuarios->Edit();
    TIBQuery& grupos = FUsuarios->qryGrupos;
    if (grupos.IsEmpty())
        grupos.Append();
    else if (!EmEdicao(grupos))
        grupos.Edit();
    grupos.FieldByName(QStringLiteral("GRUPO_ID")).SetAsInteger(escolhido->GetInteger(QStringLiteral("codigo")));
}

void TfrmCadUsuarios::dsGruposDataChange(TField* Field) {
    if (!Field || Field->FieldName().compare(QLatin1String("GRUPO_ID"), Qt::CaseInsensitive) != 0) return;
    TGruposUsuarios grupo(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    grupo.SetCarregarPermissoes(false);
    TField& nome = FUsuarios->qryGrupos.FieldByName(QStringLiteral("ANOMEUSUARIO"));
    if (!Field->IsNull() && grupo.FindByKey(Field->Value()))
        nome.SetAsString(grupo.GetNome());
    else
        nome.Clear();
}

void TfrmCadUsuarios::memObservacoesFoco(QWidget* Anterior, QWidget* Atual) {
    if (Atual == memObservacoes)
        SetKeyPreview(false);
    else if (Anterior == memObservacoes)
        SetKeyPreview(true);
}

bool TfrmCadUsuarios::EscolherUsuario(int& Codigo) {
    IBundlePtr escolhido;
    if (!TfrmDlgPesquisaUsuario::PesquisarUsuario(
            escolhido, TfrmDlgPesquisaUsuario::fpSoUsuarios | TfrmDlgPesquisaUsuario::fpInativos))
        return false;
    Codigo = escolhido->GetInteger(QStringLiteral("codigo"));
    return true;
}

void TfrmCadUsuarios::btnAlterarSenhaClick() {
    const QVariant codigo = FUsuarios->GetCodigo();
    if (codigo.isNull()) return;
    if (codigo.toInt() == 0 && fmCadUsuarios_impl::CodigoLogado() != 0)
        throw uAppCore::EValidationError(QStringLiteral("Acesso negado"));
    const bool supervisor = UsuarioLogado && UsuarioLogado->GetSupervisor();
    QString nova;
    if (!SolicitarNovaSenha(!supervisor, nova)) return;
    TDataSet& ds = FUsuarios->GetDataSet();
    // A row already being edited keeps the password until it is saved.
    const bool editando = EmEdicao(ds);
    if (!editando) FUsuarios->Edit();
    try {
        FUsuarios->SetSenha(nova);
    } catch (...) {
        if (!editando) Guard([this] { FUsuarios->Cancel(); });
        throw;
    }
    if (!editando) AplicarUsuario();
}

bool TfrmCadUsuarios::SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha) {
    return TfrmDlgAlterarSenha::SolicitarNovaSenha(
        ExigirSenhaAnterior, [this](const QString& Senha) { return FUsuarios->ConferirSenha(Senha); }, NovaSenha);
}

void TfrmCadUsuarios::Cancelar() {
    TfrmCadPessoa::Cancelar();
    // Memberships chosen since the last save go too, or the next save would write them.
    TIBQuery& grupos = FUsuarios->qryGrupos;
    if (grupos.Active()) {
        if (EmEdicao(grupos)) grupos.Cancel();
        grupos.CancelUpdates();
    }
    MostrarSenhas(false);
    edtNovaSenha->clear();
    edtConfirmeSenha->clear();
}

void TfrmCadUsuarios::Excluir() {
    if (FUsuarios->GetProtegido()) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Atenção! Não é permitido excluir este usuário"));
        return;
    }
    const bool excluido = ExcluirConfirmado(*FSessao, *FUsuarios, [this] {
        AntesExcluir();
        // The memberships go first: they point at the user.
        TIBQuery& grupos = FUsuarios->qryGrupos;
        while (!grupos.IsEmpty()) grupos.Delete();
        if (grupos.ChangeCount() > 0) grupos.ApplyUpdates();
    });
    if (!excluido) return;
    edtCodigo->SetText(QString());
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadUsuarios::AntesExcluir() {
    GravarLogSistemaNaTransacao(QStringLiteral("Usuário Excluído: %1-%2")
                                    .arg(FUsuarios->GetCodigo().toInt(), 3, 10, QLatin1Char('0'))
                                    .arg(FUsuarios->GetNome()),
                                3, FSessao->GetTransaction());
}

void TfrmCadUsuarios::btnGerenciarAcessosClick() {
    if (EmEdicao(FUsuarios->GetDataSet())) {
        fmCadUsuarios_impl::Avisar(QStringLiteral("Atenção! É preciso gravar antes de prosseguir..."));
        return;
    }
    const QVariant codigo = FUsuarios->GetCodigo();
    if (codigo.isNull()) return;
    EditarPermissoes(codigo.toInt());
}

void TfrmCadUsuarios::EditarPermissoes(int Codigo) { TfrmCadPermissoes::Editar(Codigo); }
