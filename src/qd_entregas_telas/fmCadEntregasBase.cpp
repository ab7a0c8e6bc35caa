#include "fmCadEntregasBase.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmDataSetBizObj.h>

TfrmCadEntregasBase::~TfrmCadEntregasBase() {
    DSDados.OnDataChange = nullptr;
    DSDados.SetDataSet(nullptr);
}

void TfrmCadEntregasBase::GravarObjeto(TDataSetBizObj& Objeto, const std::function<int()>& Codigo) {
    try {
        Objeto.Post();
        FSessao->CommitRetaining();
    } catch (...) {
        FSessao->RollbackRetaining();
        RetomarEdicao();
        throw;
    }
    edtCodigo->setEnabled(true);
    spdFind->setEnabled(true);
    edtCodigo->SetText(QString::number(Codigo()));
    edtCodigo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadEntregasBase::ExcluirObjeto(TDataSetBizObj& Objeto) {
    try {
        Objeto.Delete();
        if (Objeto.TemAlteracoesPendentes()) Objeto.ApplyUpdates();
        FSessao->CommitRetaining();
    } catch (...) {
        FSessao->RollbackRetaining();
        Objeto.CancelarAtualizacoes();
        throw;
    }
}
