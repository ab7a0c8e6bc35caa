// The complete screen of the many small tables that hold only a code and a
// description: type a code to load a record, search, include, save, delete.
#pragma once

#include "fmCadDataSet.h"

#include <uAppCore.h>

#include <functional>

class QLabel;
class TDBEdit;
class TztEdit;

class TfrmCad2Flds : public TfrmCadDataSet {
    Q_OBJECT
public:
    QLabel* Label1{};
    TztEdit* edtCodigo{};
    TSpeedButton* spdFind{};
    QLabel* Label2{};
    TDBEdit* edtDescricao{};

    // A search dialog's class function: true when the user picked a record,
    // whose code is in Dados under "codigo".
    using TPesquisa = std::function<bool(IBundlePtr& Dados)>;
    void SetPesquisa(TPesquisa Pesquisa) { FPesquisa = std::move(Pesquisa); }

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    explicit TfrmCad2Flds(QWidget* Owner = nullptr);
    void FormCreate() override;

    virtual void Pesquisar();
    virtual void LimparCodigo();

    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    virtual void edtCodigoExit();

private:
    void CriarComponentes();
    void LiberarCodigo();
    TPesquisa FPesquisa;
};
