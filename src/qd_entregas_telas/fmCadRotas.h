// Unit fmCadRotas: "Cadastro de Rotas": a route and the places it covers,
// picked as state, city and (optionally) neighbourhood.
#pragma once

#include "fmCadEntregasBase.h"

class QComboBox;
class QPushButton;
class TRotas;
class TztDBGrid;

class TfrmCadRotas : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmCadRotas(QWidget* Owner = nullptr);
    ~TfrmCadRotas() override;
    TRotas* Rotas() const { return FRotas; }

    QComboBox* cboUFs{};
    QComboBox* cboMunicipios{};
    QComboBox* cboBairros{};
    QPushButton* btnIncluir{};
    QPushButton* sdpRemoverItem{};
    TztDBGrid* dbgItens{};
    TDataSource DSItens;

    void CarregarUFs();
    void CarregarMunicipios();
    void CarregarBairros();
    void IncluirLocal();
    void RemoverLocal();

protected:
    void FormCreate() override;
    void Pesquisar() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void edtCodigoExit() override;

private:
    TRotas* FRotas = nullptr;  // owned by the form
};
