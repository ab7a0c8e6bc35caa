// Unit fmCadPermissoes: the rights of one user or group, one grid row per
// program and one check column per right. Bulk changes are commands kept on
// undo and redo stacks; nothing is written until Ok, and the new rights take
// effect at the user's next logon.
#pragma once

#include "uPermissionCommands.h"

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmConnection.h>
#include <fmDlgOkCancelHelpApp.h>

#include <QHash>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

class QLabel;
class QMenu;
class TDataSetBizObj;
class TPermissoes;

// The user and group registries' delete: once "Quer realmente excluir este
// registro?" is confirmed, Antes runs and the object's row goes, written and
// committed (retaining) in Sessao; any error rolls back the same way and
// propagates. False when the question was declined.
bool ExcluirConfirmado(IConnectionSession& Sessao, TDataSetBizObj& Objeto, const std::function<void()>& Antes);
class TDBGrid;
class TSpeedButton;
class TztEdit;

class TfrmCadPermissoes : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    TfrmCadPermissoes(QWidget* Owner, int Codigo);
    ~TfrmCadPermissoes() override;
    // Shows the editor modally for the user or group Codigo and frees it.
    // Only a user holding the "PERMISSOES" right gets it ("Acesso negado").
    static void Editar(int Codigo);
    static bool PodeEditar();

    void FormShow() override;
    void FormKeyUp(Word& Key, TShiftState Shift) override;
    void btnOkClick();
    void edtPesquisaChange();
    void spdChkHorizClick();
    void spdUnChkHorizClick();
    void spdChkVertClick();
    void spdUnChkVertClick();
    void spdChkAllClick();
    void spdUnChkAllClick();
    void Desfazer();
    void Refazer();

    QString CampoSelecionado() const { return FCampoSelecionado; }
    void SetCampoSelecionado(const QString& Campo) { FCampoSelecionado = Campo; }
    TClientDataSet& Permissoes() { return cdsPermissoes; }

protected:
    // Declared before the queries that use its transaction.
    IConnectionSessionPtr FSessao;
    TIBQuery qryUsuarios;
    TIBQuery qryPermissoes;
    TDataSetProvider dspPermissoes{qryPermissoes};
    TClientDataSet cdsPermissoes;
    TDataSource dsPermissoes;

    // Where the rights of the code come from (its own, a group's).
    QLabel* lblOrigem{};
    QLabel* lblPesquisa{};
    TztEdit* edtPesquisa{};
    TDBGrid* grdPermissoes{};
    TSpeedButton* spdChkHoriz{};
    TSpeedButton* spdUnChkHoriz{};
    TSpeedButton* spdChkVert{};
    TSpeedButton* spdUnChkVert{};
    TSpeedButton* spdChkAll{};
    TSpeedButton* spdUnChkAll{};
    QMenu* popPermissoes{};

private:
    void CriarComponentes();
    void qryPermissoesAfterOpen();
    void Executar(std::unique_ptr<TChangePermissionsCommand> Comando);
    bool ColunaDeAcessoSelecionada();
    void GravarAlteracoes();

    int FCodigo;
    QString FCampoSelecionado;
    QString FFiltro;
    // Each program's rights as opened (CamposDireitos order): Ok writes the rows that differ.
    QHash<QString, QString> FOriginais;
    using TPilha = std::vector<std::unique_ptr<TChangePermissionsCommand>>;
    TPilha FDesfazer;
    TPilha FRefazer;
};
