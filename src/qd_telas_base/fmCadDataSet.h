// The registry base bound to one table: the database's error codes get their
// messages, a post or delete is committed at once, and a search button is
// enabled only while nothing is being typed.
#pragma once

#include "fmToolBarForm.h"

#include <IBTable.h>
#include <dmConnection.h>

#include <QPointer>

class TDataSetBizObj;
class TSpeedButton;

class TfrmCadDataSet : public TfrmToolBarForm {
    Q_OBJECT
public:
    ~TfrmCadDataSet() override;
    TAction* actPesquisa{};

    void SetBotaoPesquisa(TSpeedButton* Botao);
    TDataSetBizObj* BizObj() const { return FBizObj; }

protected:
    explicit TfrmCadDataSet(QWidget* Owner = nullptr);

    // The form's own read-write transaction on the shared attachment: the
    // shared transaction only reads. Declared before the table that uses it.
    IConnectionSessionPtr FSessao;
    TIBTable tblDados;
    // Created and owned by the concrete form.
    TDataSetBizObj* FBizObj = nullptr;
    // The object's questions and notices become this screen's boxes.
    void SetBizObj(TDataSetBizObj* Objeto);

    void tblDadosAfterPost();
    void tblDadosAfterDelete();
    void tblDadosBeforeDelete();
    void tblDadosDeleteError(EDatabaseError& E, TDataAction& Action);
    void tblDadosPostError(EDatabaseError& E, TDataAction& Action);
    virtual void DSDadosStateChange();

    // Writes the dataset's changes and commits; on an error rolls back and raises.
    void AplicarAlteracoes(TDataSet& DataSet);
    // Applies the business object's pending changes and commits the form's
    // transaction (retaining); false when the object refused a row (rolled
    // back, already shown); an error rolls back and is raised.
    bool AplicarObjeto();

private:
    QPointer<TSpeedButton> FBotaoPesquisa;
};
