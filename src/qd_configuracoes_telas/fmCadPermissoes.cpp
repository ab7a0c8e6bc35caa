#include "fmCadPermissoes.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <System.h>
#include <dmDataSetBizObj.h>
#include <IBSQL.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztFunc.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetrics>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>

namespace fmCadPermissoes_impl {

const QString ColunasDeAcesso = QStringLiteral("lacessar,lincluir,lexcluir,lgravar,limprimir,lconsultar");

struct TTitulo {
    const char* Campo;
    const char* Titulo;
};
// The grid's columns.
const TTitulo Titulos[] = {{"ACODPROGRAMA", "Opção"},   {"ADESCPROGRAMA", "Descrição"}, {"LACESSAR", "Acessar"},
                           {"LINCLUIR", "Incluir"},     {"LGRAVAR", "Gravar"},        {"LEXCLUIR", "Excluir"},
                           {"LCONSULTAR", "Consultar"}, {"LIMPRIMIR", "Imprimir"}};

bool SoLeitura(const char* Campo) { return qstrcmp(Campo, "ACODPROGRAMA") == 0 || qstrcmp(Campo, "ADESCPROGRAMA") == 0; }

// What the search compares: "usuario" finds "Usuários".
QString ParaPesquisa(const QString& Texto) { return RemoverAcentos(Texto).toLower(); }

// The rights of a row in the order of CamposDireitos.
QString Direitos(TDataSet& Dados) {
    QString r;
    for (const char* campo : TChangePermissionsCommand::CamposDireitos())
        r += Dados.FieldByName(QLatin1String(campo)).AsString();
    return r;
}

// "usuário" or "grupo", and for a user the groups whose rights it also has.
struct TOrigem {
    bool Grupo = false;
    QStringList Grupos;
};

TOrigem LerOrigem(IConnectionSession& Sessao, int Codigo) {
    TOrigem r;
    TIBSQL sql;
    sql.SetDatabase(&Sessao.GetDatabase());
    sql.SetTransaction(&Sessao.GetTransaction());
    sql.SQL().SetText(QStringLiteral("select tipo from usuarios where acodusuario = :c"));
    sql.ParamByName(QStringLiteral("c")).SetAsInteger(Codigo);
    sql.ExecQuery();
    r.Grupo = !sql.Eof() && sql.Fields()[0].AsString().trimmed() == QLatin1String("G");
    sql.Close();
    sql.SQL().SetText(QStringLiteral("select u.anomeusuario from usuarios_grupos g inner join usuarios u on "
                                     "(g.grupo_id = u.acodusuario) where g.usuario_id = :c order by 1"));
    sql.ParamByName(QStringLiteral("c")).SetAsInteger(Codigo);
    for (sql.ExecQuery(); !sql.Eof(); sql.Next()) r.Grupos << sql.Fields()[0].AsString().trimmed();
    return r;
}

QString TextoOrigem(const TOrigem& Origem) {
    if (Origem.Grupo)
        return QString::fromUtf8("Permissões do grupo: valem para todos os usuários que fazem parte dele.");
    if (Origem.Grupos.isEmpty())
        return QString::fromUtf8("Permissões próprias do usuário; ele não faz parte de nenhum grupo.");
    return QString::fromUtf8("Permissões próprias do usuário. Ele também tem as permissões %1 %2, que se alteram "
                             "no próprio grupo.")
        .arg(Origem.Grupos.size() == 1 ? QStringLiteral("do grupo") : QStringLiteral("dos grupos"),
             Origem.Grupos.join(QStringLiteral(", ")));
}

}  // namespace fmCadPermissoes_impl

using namespace fmCadPermissoes_impl;

TfrmCadPermissoes::TfrmCadPermissoes(QWidget* Owner, int Codigo) : TfrmDlgOkCancelHelpApp(Owner), FCodigo(Codigo) {
    if (Connection) {
        FSessao = Connection->NovaSessao();
        for (TIBQuery* q : {&qryUsuarios, &qryPermissoes}) {
            q->SetDatabase(&FSessao->GetDatabase());
            q->SetTransaction(&FSessao->GetTransaction());
        }
    }
    qryUsuarios.SQL().SetText(
        QStringLiteral("SELECT * \nFROM USUARIOS \nWHERE (ACODUSUARIO = :ACODUSUARIO)"));
    // Every program of the catalogue, with the rights the code has on it: a
    // program added after the user or group was created has no row yet and
    // is granted like any other (the row is written on Ok).
    qryPermissoes.SQL().SetText(QStringLiteral(
        "select g.acodprograma, g.adescprograma, "
        "coalesce(p.lacessar, 'F') lacessar, coalesce(p.lincluir, 'F') lincluir, coalesce(p.lexcluir, 'F') lexcluir, "
        "coalesce(p.lgravar, 'F') lgravar, coalesce(p.lconsultar, 'F') lconsultar, "
        "coalesce(p.limprimir, 'F') limprimir\n"
        "from cadprog g\n"
        "left join tabperm p\n"
        "on  (p.acodprograma = g.acodprograma and p.acodusuario = :acodusuario)\n"
        "order by g.acodprograma"));
    qryPermissoes.AfterOpen = [this](TDataSet&) { qryPermissoesAfterOpen(); };
    // The provider only reads: Ok writes the changed rows itself.
    dspPermissoes.SetOptions(poDisableInserts | poDisableDeletes);
    cdsPermissoes.SetProvider(&dspPermissoes);
    cdsPermissoes.SetIndexFieldNames(QStringLiteral("acodprograma"));
    cdsPermissoes.OnFilterRecord = [this](TDataSet& DataSet, bool& Accept) {
        Accept = ParaPesquisa(DataSet.FieldByName(QStringLiteral("ADESCPROGRAMA")).AsString()).contains(FFiltro);
    };
    dsPermissoes.SetDataSet(&cdsPermissoes);
    CriarComponentes();
}

TfrmCadPermissoes::~TfrmCadPermissoes() {
    // The grid outlives the members; it must not read a dataset that is gone.
    grdPermissoes->SetDataSource(nullptr);
}

void TfrmCadPermissoes::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadPermissoes"));
    SetCaption(QStringLiteral("Informe os Acessos para o Usuário..."));
    SetClientSize(760, 520);
    SetKeyPreview(true);

    QWidget* corpo = Corpo();
    lblPesquisa = new QLabel(
        QStringLiteral("Digite parte da descrição para pesquisar. Obs.: deixe vazio para listar todos."), corpo);
    lblPesquisa->setObjectName(QStringLiteral("lblPesquisa"));
    lblOrigem = new QLabel(corpo);
    lblOrigem->setObjectName(QStringLiteral("lblOrigem"));
    lblOrigem->setWordWrap(true);
    edtPesquisa = new TztEdit(corpo, QStringLiteral("edtPesquisa"));
    lblPesquisa->setBuddy(edtPesquisa);

    const auto botao = [&](const char* Nome, const QString& Legenda, const QString& Dica) {
        auto* b = new TSpeedButton(corpo, QString::fromLatin1(Nome));
        b->SetCaption(Legenda);
        b->setToolTip(Dica);
        b->setMinimumHeight(24);
        return b;
    };
    spdChkHoriz = botao("spdChkHoriz", QStringLiteral("Marcar linha"),
                        QStringLiteral("Marca todos os acessos da opção selecionada (linha)"));
    spdUnChkHoriz = botao("spdUnChkHoriz", QStringLiteral("Desmarcar linha"),
                          QStringLiteral("Desmarca todos os acessos da opção selecionada (linha)"));
    spdChkVert = botao("spdChkVert", QStringLiteral("Marcar coluna"),
                       QStringLiteral("Marca o acesso da coluna selecionada em todas as opções"));
    spdUnChkVert = botao("spdUnChkVert", QStringLiteral("Desmarcar coluna"),
                         QStringLiteral("Desmarca o acesso da coluna selecionada em todas as opções"));
    spdChkAll = botao("spdChkAll", QStringLiteral("Marcar todas"), QStringLiteral("Marca todos os acessos"));
    spdUnChkAll =
        botao("spdUnChkAll", QStringLiteral("Desmarcar todas"), QStringLiteral("Desmarca todos os acessos"));

    grdPermissoes = new TDBGrid(corpo, QStringLiteral("grdPermissoes"));
    grdPermissoes->SetDataSource(&dsPermissoes);
    for (const TTitulo& t : Titulos) {
        TColumn& c = grdPermissoes->Columns().Add(QString::fromLatin1(t.Campo), QString::fromUtf8(t.Titulo));
        if (SoLeitura(t.Campo)) {
            c.SetReadOnly(true);
            c.SetWidth(qstrcmp(t.Campo, "ACODPROGRAMA") == 0 ? 110 : 230);
        } else {
            c.SetValueChecked(QStringLiteral("T"));
            c.SetValueUnchecked(QStringLiteral("F"));
            c.SetWidth(62);
            c.SetAlignment(Qt::AlignCenter);
        }
    }
    grdPermissoes->OnCellClick = [this](TColumn& Coluna) { FCampoSelecionado = Coluna.FieldName(); };
    grdPermissoes->OnTitleClick = [this](TColumn& Coluna) { FCampoSelecionado = Coluna.FieldName(); };

    popPermissoes = new QMenu(this);
    popPermissoes->setObjectName(QStringLiteral("popPermissoes"));
    QAction* marcar = popPermissoes->addAction(QStringLiteral("Marcar Todas"));
    marcar->setObjectName(QStringLiteral("mnuMarcarTodas"));
    QAction* desmarcar = popPermissoes->addAction(QStringLiteral("Desmarcar Todas"));
    desmarcar->setObjectName(QStringLiteral("mnuDesmarcarTodas"));
    grdPermissoes->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(grdPermissoes, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Ponto) { popPermissoes->popup(grdPermissoes->viewport()->mapToGlobal(Ponto)); });

    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(4);
    for (TSpeedButton* b : {spdChkHoriz, spdUnChkHoriz, spdChkVert, spdUnChkVert, spdChkAll, spdUnChkAll})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(10, 8, 10, 4);
    grade->setVerticalSpacing(4);
    grade->addWidget(lblOrigem, 0, 0);
    grade->addWidget(lblPesquisa, 1, 0);
    grade->addWidget(edtPesquisa, 2, 0);
    grade->addLayout(botoes, 3, 0);
    grade->addWidget(grdPermissoes, 4, 0);
    grade->setRowStretch(4, 1);

    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &TButton::clicked, this, &TfrmCadPermissoes::btnOkClick);
    Ligar(edtPesquisa, &QLineEdit::textChanged, this, &TfrmCadPermissoes::edtPesquisaChange);
    Ligar(spdChkHoriz, &QToolButton::clicked, this, &TfrmCadPermissoes::spdChkHorizClick);
    Ligar(spdUnChkHoriz, &QToolButton::clicked, this, &TfrmCadPermissoes::spdUnChkHorizClick);
    Ligar(spdChkVert, &QToolButton::clicked, this, &TfrmCadPermissoes::spdChkVertClick);
    Ligar(spdUnChkVert, &QToolButton::clicked, this, &TfrmCadPermissoes::spdUnChkVertClick);
    Ligar(spdChkAll, &QToolButton::clicked, this, &TfrmCadPermissoes::spdChkAllClick);
    Ligar(spdUnChkAll, &QToolButton::clicked, this, &TfrmCadPermissoes::spdUnChkAllClick);
    Ligar(marcar, &QAction::triggered, this, &TfrmCadPermissoes::spdChkAllClick);
    Ligar(desmarcar, &QAction::triggered, this, &TfrmCadPermissoes::spdUnChkAllClick);
    setTabOrder(edtPesquisa, grdPermissoes);
    setTabOrder(grdPermissoes, btnOk);
}

bool ExcluirConfirmado(IConnectionSession& Sessao, TDataSetBizObj& Objeto, const std::function<void()>& Antes) {
    if (Application->MessageBox(QStringLiteral("Quer realmente excluir este registro?"), QStringLiteral("Exclusão"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    try {
        Antes();
        Objeto.Delete();
        if (Objeto.UsaCachedUpdates() && Objeto.TemAlteracoesPendentes() && Objeto.ApplyUpdates() != 0) Abort();
        Sessao.CommitRetaining();
    } catch (...) {
        Guard([&Sessao] { Sessao.RollbackRetaining(); });
        throw;
    }
    return true;
}

bool TfrmCadPermissoes::PodeEditar() {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("PERMISSOES"));
}

void TfrmCadPermissoes::Editar(int Codigo) {
    ExigirDireito(QStringLiteral("PERMISSOES"), &TPermissoes::PodeAcessar);
    TFormPtr<TfrmCadPermissoes> editor(TForm::Create<TfrmCadPermissoes>(nullptr, Codigo));
    editor->ShowModal();
}

void TfrmCadPermissoes::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    qryUsuarios.Close();
    qryUsuarios.ParamByName(QStringLiteral("ACODUSUARIO")).SetValue(FCodigo);
    qryUsuarios.Open();
    SetCaption(QStringLiteral("Informe os Acessos para o Usuário...") + u' ' +
               qryUsuarios.FieldByName(QStringLiteral("anomeusuario")).AsString());
    lblOrigem->setText(qryUsuarios.IsEmpty() ? QString() : TextoOrigem(LerOrigem(*FSessao, FCodigo)));
    cdsPermissoes.Close();
    qryPermissoes.ParamByName(QStringLiteral("acodusuario")).SetValue(FCodigo);
    cdsPermissoes.Open();
    for (const TTitulo& t : Titulos)
        if (SoLeitura(t.Campo)) cdsPermissoes.FieldByName(QString::fromLatin1(t.Campo)).SetReadOnly(true);
    FOriginais.clear();
    QString maisLonga;
    for (cdsPermissoes.First(); !cdsPermissoes.Eof(); cdsPermissoes.Next()) {
        FOriginais.insert(cdsPermissoes.FieldByName(QStringLiteral("ACODPROGRAMA")).AsString(),
                          Direitos(cdsPermissoes));
        const QString descricao = cdsPermissoes.FieldByName(QStringLiteral("ADESCPROGRAMA")).AsString();
        if (descricao.size() > maisLonga.size()) maisLonga = descricao;
    }
    cdsPermissoes.First();
    // The whole description shows, however long.
    TColumns& colunas = grdPermissoes->Columns();
    for (int i = 0; i < colunas.Count(); ++i)
        if (colunas[i].FieldName().compare(QLatin1String("ADESCPROGRAMA"), Qt::CaseInsensitive) == 0)
            colunas[i].SetWidth(std::max(230, grdPermissoes->fontMetrics().horizontalAdvance(maisLonga) + 24));
    edtPesquisa->setFocus(Qt::OtherFocusReason);
}

void TfrmCadPermissoes::qryPermissoesAfterOpen() {
    for (const TTitulo& t : Titulos) {
        TField& f = qryPermissoes.FieldByName(QString::fromLatin1(t.Campo));
        f.SetDisplayLabel(QString::fromUtf8(t.Titulo));
        if (SoLeitura(t.Campo)) f.SetReadOnly(true);
    }
}

void TfrmCadPermissoes::edtPesquisaChange() {
    if (!cdsPermissoes.Active()) return;
    cdsPermissoes.CheckBrowseMode();
    FFiltro = ParaPesquisa(edtPesquisa->Text());
    cdsPermissoes.SetFiltered(false);
    if (!FFiltro.trimmed().isEmpty()) cdsPermissoes.SetFiltered(true);
}

void TfrmCadPermissoes::Executar(std::unique_ptr<TChangePermissionsCommand> Comando) {
    cdsPermissoes.CheckBrowseMode();
    Comando->Executar();
    // A new command keeps the redo stack: what was undone can still come back.
    FDesfazer.push_back(std::move(Comando));
}

void TfrmCadPermissoes::spdChkHorizClick() { Executar(std::make_unique<TGrantRowCommand>(cdsPermissoes)); }
void TfrmCadPermissoes::spdUnChkHorizClick() { Executar(std::make_unique<TRevokeRowCommand>(cdsPermissoes)); }
void TfrmCadPermissoes::spdChkAllClick() { Executar(std::make_unique<TGrantAllToAllCommand>(cdsPermissoes)); }
void TfrmCadPermissoes::spdUnChkAllClick() { Executar(std::make_unique<TRevokeAllToAllCommand>(cdsPermissoes)); }

bool TfrmCadPermissoes::ColunaDeAcessoSelecionada() {
    const QString campo = FCampoSelecionado.toLower();
    if (!campo.isEmpty() && ColunasDeAcesso.split(u',').contains(campo)) return true;
    Application->MessageBox(QStringLiteral("Selecione uma das colunas de acesso e tente novamente"),
                            QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    return false;
}

void TfrmCadPermissoes::spdChkVertClick() {
    if (ColunaDeAcessoSelecionada())
        Executar(std::make_unique<TGrantPrivilegeToAllCommand>(cdsPermissoes, FCampoSelecionado));
}

void TfrmCadPermissoes::spdUnChkVertClick() {
    if (ColunaDeAcessoSelecionada())
        Executar(std::make_unique<TRevokePrivilegeToAllCommand>(cdsPermissoes, FCampoSelecionado));
}

void TfrmCadPermissoes::Desfazer() {
    if (FDesfazer.empty()) return;
    cdsPermissoes.CheckBrowseMode();
    auto comando = std::move(FDesfazer.back());
    FDesfazer.pop_back();
    comando->Desfazer();
    FRefazer.push_back(std::move(comando));
}

void TfrmCadPermissoes::Refazer() {
    if (FRefazer.empty()) return;
    cdsPermissoes.CheckBrowseMode();
    auto comando = std::move(FRefazer.back());
    FRefazer.pop_back();
    comando->Refazer();
    FDesfazer.push_back(std::move(comando));
}

void TfrmCadPermissoes::FormKeyUp(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyUp(Key, Shift);
    const TShiftState modificadores = Shift & (ssShift | ssAlt | ssCtrl);
    if (Key == VK_F11 || (Key == 'Z' && modificadores == ssCtrl))
        Desfazer();
    else if (Key == VK_F3 || (Key == 'R' && modificadores == ssCtrl))
        Refazer();
}

void TfrmCadPermissoes::btnOkClick() {
    if (qryUsuarios.IsEmpty()) {
        Application->MessageBox(QStringLiteral("Não há usuario a atualizar"), QStringLiteral("Aviso"),
                                MB_OK | MB_ICONWARNING);
        return;
    }
    // The right is tested again where the write happens.
    ExigirDireito(QStringLiteral("PERMISSOES"), &TPermissoes::PodeAcessar);
    cdsPermissoes.CheckBrowseMode();
    GravarAlteracoes();
    Application->MessageBox(QStringLiteral("Você precisa efetuar o LOGOFF para que as alterações tenham efeito."),
                            QStringLiteral("Permissões"), MB_OK | MB_ICONINFORMATION);
    SetModalResult(mrOk);
}

// Writes every changed row or none (a program without a row gets one), then
// commits keeping the transaction open; an error rolls back the same way and
// reaches the global handler.
void TfrmCadPermissoes::GravarAlteracoes() {
    const bool filtrado = cdsPermissoes.Filtered();
    cdsPermissoes.SetFiltered(false);
    const auto refiltrar = qScopeGuard([this, filtrado] { cdsPermissoes.SetFiltered(filtrado); });
    GravarNaSessao(FSessao.get(), [&] {
        if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
        TCustomUsuarios::GravarDireitos(*FSessao, FCodigo, cdsPermissoes, [this](TDataSet& Linha) {
            return FOriginais.value(Linha.FieldByName(QStringLiteral("ACODPROGRAMA")).AsString()) != Direitos(Linha);
        });
    }, TFalhaDesfazer::Mostrar);
}
