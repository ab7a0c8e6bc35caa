// Unit fmCadEntregasBase: what the delivery registries share on top of the
// code-and-description base: the save and the deletion of their business
// object in the screen's session.
#pragma once

#include <fmCad2Flds.h>

#include <functional>

class TDataSetBizObj;

class TfrmCadEntregasBase : public TfrmCad2Flds {
    Q_OBJECT
protected:
    using TfrmCad2Flds::TfrmCad2Flds;
    // The rows leave the screen before the business object, a child of the
    // form, is freed.
    ~TfrmCadEntregasBase() override;

    // The screen's session, or the shared one for a screen without its own.
    TDBContext Contexto() const { return FSessao ? FSessao->Contexto() : TDBContext::Compartilhado(); }
    // The registry's business object T, owned by the form, on the record of
    // key Vazio (none), behind the screen's rows and its search.
    template <class T>
    T* CriarObjeto(TPesquisa Pesquisa, const QVariant& Vazio = -1) {
        auto* objeto = new T(this, Contexto());
        SetBizObj(objeto);
        objeto->FindByKey(Vazio);
        SetPesquisa(std::move(Pesquisa));
        DSDados.SetDataSet(&objeto->GetDataSet());
        return objeto;
    }

    // Posts Objeto (the post applies it), commits the screen's session and
    // shows Codigo() in the code box, free again. A refusal rolls the
    // session back, takes the edit up again as typed and is raised.
    void GravarObjeto(TDataSetBizObj& Objeto, const std::function<int()>& Codigo);
    // Deletes the current row and applies it, committed; a failure rolls
    // back, drops the pending deletion and is raised.
    void ExcluirObjeto(TDataSetBizObj& Objeto);
};
