#include "fmDlgAutorizacao.h"

#include "uCredenciais.h"

#include <Classes.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <dmConnection.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>
#include <ztDialogs.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmDlgAutorizacao::TfrmDlgAutorizacao(QWidget* Owner) : TfrmDlgCustomAutorizacao(Owner) {
    setObjectName(QStringLiteral("frmDlgAutorizacao"));
    // The product band above the base's own top band.
    auto* banda = new QFrame(this);
    banda->setObjectName(QStringLiteral("pnlProduto"));
    banda->setStyleSheet(
        QStringLiteral("#pnlProduto { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 #17375e, stop:1 #5b9bd5); }"));
    auto* produto = new QLabel(QStringLiteral("Quindora"), banda);
    produto->setObjectName(QStringLiteral("lblProduto"));
    produto->setStyleSheet(QStringLiteral("color: white; font-size: 14pt; font-weight: bold;"));
    auto* linha = new QLabel(QStringLiteral("Sistema de Controle para empresas comerciais"), banda);
    linha->setObjectName(QStringLiteral("lblLinha"));
    linha->setStyleSheet(QStringLiteral("color: white;"));
    auto* caixa = new QVBoxLayout(banda);
    caixa->setContentsMargins(12, 6, 12, 6);
    caixa->setSpacing(0);
    caixa->addWidget(produto);
    caixa->addWidget(linha);
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) layout->insertWidget(0, banda);
    SetClientSize(420, 380);
}

bool TfrmDlgAutorizacao::Autorizar(const QString& Permissao, int& UsuarioId, const QString& Mensagem,
                                   QString& NomeUsuario) {
    const IPermissaoPtr item = CatalogoPermissoes ? CatalogoPermissoes->Localizar(Permissao) : IPermissaoPtr();
    if (!item) throw uAppCore::EValidationError(QString::fromUtf8("Permissão não cadastrada: %1").arg(Permissao));
    TFormPtr<TfrmDlgAutorizacao> dialogo(TForm::Create<TfrmDlgAutorizacao>());
    dialogo->SetPermissao(Permissao, item->GetDescricao());
    dialogo->SetMensagem(Mensagem);
    if (dialogo->ShowModal() != mrOk) return false;
    UsuarioId = dialogo->CodigoUsuario();
    NomeUsuario = dialogo->NomeUsuario();
    return true;
}

bool ConferirSupervisor(const QString& Nome, const QString& Senha) {
    if (!Connection || Nome.isEmpty()) return false;
    // The listing shows every company's supervisors: only an active one of
    // this company, named exactly, may release.
    TIBSQL sql;
    sql.SetDatabase(&Connection->GetDatabase());
    sql.SQL().SetText(
        QStringLiteral("select acodusuario from usuarios where anomeusuario = :anomeusuario and tipo = 'U' "
                       "and acodempresa = :acodempresa and coalesce(inativo, 'F') <> 'T' "
                       "and (lsupervisor = 'T' or lsupervisordecx = 'T')"));
    sql.ParamByName(QStringLiteral("anomeusuario")).SetAsString(Nome);
    sql.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    sql.ExecQuery();
    if (sql.Eof()) return false;
    const int codigo = sql.FieldByName(QStringLiteral("acodusuario")).AsInteger();
    sql.Close();
    TUsuarios usuario;
    usuario.SetCarregarPermissoes(false);
    return usuario.FindByKey(codigo) && usuario.GetNome() == Nome && usuario.ConferirSenha(Senha);
}

bool AutorizarSupervisor(QString& Supervisor, bool SempreSolicitar) {
    if (!SempreSolicitar && UsuarioLogado && !UsuarioLogado->GetCodigo().isNull() && UsuarioLogado->GetSupervisor())
        return true;
    TStringList nomes;
    TUsuarios::ListarSupervisores(nomes, 3);
    QStringList lista;
    for (int i = 0; i < nomes.Count(); ++i) lista << nomes[i];
    TztPasswordDialog prompt;
    prompt.SetUsuarios(lista);
    int falhas = 0;
    bool esgotado = false;
    prompt.OnValidate = [&](QObject*, const QString& Nome, const QString& Senha, bool& Valido, QString&) {
        if (ConferirSupervisor(Nome, Senha)) {
            Valido = true;
            return;
        }
        Application->MessageBox(Credenciais::TextoSenhaInvalida(), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        if (auto log = GetLogger()) log->Info(QString::fromUtf8("Falha na autorização do supervisor: %1").arg(Nome));
        // Closes the prompt; the release is refused below.
        if (++falhas >= TfrmDlgCustomAutorizacao::MaxTentativas()) Valido = esgotado = true;
    };
    const bool ok = prompt.Executar(Supervisor);
    return ok && !esgotado;
}
