// Unit fmCadCategorias: the registry of the financial categories; with the
// customer personalisation 4 it also keeps the ledger account each category
// posts to and whether the income statement shows it.
#pragma once

#include <fmCad2Flds.h>

class QCheckBox;
class TCategorias;
class TDBCheckBox;
class TDBEdit;
class TztEdit;

class TfrmCadCategorias : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadCategorias(QWidget* Owner = nullptr);
    ~TfrmCadCategorias() override;

    QLabel* lblCodConta{};
    TztEdit* edtCodConta{};
    TSpeedButton* spdFindConta{};
    QLabel* lblDescConta{};
    TztEdit* edtDescConta{};
    QLabel* lblDescricaoCurta{};
    TDBEdit* edtDescricaoCurta{};
    TDBCheckBox* chkConstarNaDRE{};

    TCategorias* Categorias() const { return FCategorias; }
    void FormKeyUp(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    // The ledger fields and "Constar na DRE" show only for personalisation 4.
    void AjustarContaContabil();

    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;
    void actImprimirExecute();
    void edtCodContaChange();
    void edtCodContaExit();
    void spdFindContaClick();

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    void LimparConta();
    bool ComContaContabil() const;
    TCategorias* FCategorias = nullptr;  // owned by the form
};
