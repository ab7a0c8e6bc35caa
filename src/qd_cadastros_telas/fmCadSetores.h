// Unit fmCadSetores: the registry of the company's stock sectors (name and
// abbreviation, both unique within the company).
#pragma once

#include <fmCad2Flds.h>

class TDBEdit;
class TSetores;

class TfrmCadSetores : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadSetores(QWidget* Owner = nullptr);
    ~TfrmCadSetores() override;

    QLabel* lblSigla{};
    TDBEdit* edtSigla{};

    TSetores* Setores() const { return FSetores; }

protected:
    void FormCreate() override;

    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    // The query right, unless a new sector is being typed.
    void ExigirConsulta() const;
    TSetores* FSetores = nullptr;  // owned by the form
};
