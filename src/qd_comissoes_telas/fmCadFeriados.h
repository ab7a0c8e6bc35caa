// Unit fmCadFeriados: "Cadastro de Feriados", the holidays of the current
// company keyed by their date, with the day's weight (how much of a normal
// day the company works then).
#pragma once

#include <fmCad2Flds.h>

class TDBEdit;
class TFeriados;

class TfrmCadFeriados : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadFeriados(QWidget* Owner = nullptr);
    ~TfrmCadFeriados() override;

    TFeriados* Feriados() const { return FFeriados; }

    QLabel* lblPesoDia{};
    TDBEdit* edtPesoDia{};

protected:
    void FormCreate() override;
    void Pesquisar() override;
    void Incluir() override;
    void Gravar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    TFeriados* FFeriados = nullptr;  // owned by the form
};
