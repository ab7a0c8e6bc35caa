// Unit fmCadMotivosDevolucoes: the registry of the return reasons: what a
// sales return does for each (credit, NF-e, RMA, commission, purchase
// requests), the stock sector it enters the goods into and the note type
// and CFOPs of its NF-e.
#pragma once

#include <fmCad2Flds.h>

class QCheckBox;
class QLabel;
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TMotivosDevolucoes;

class TfrmCadMotivosDevolucoes : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadMotivosDevolucoes(QWidget* Owner = nullptr);
    ~TfrmCadMotivosDevolucoes() override;

    TDBEdit* edtCfop[4]{};  // inside taxed, inside substitution, outside taxed, outside substitution
    TDBEdit* edtCodigoTipoNota{};
    TDBEdit* edtSetor{};
    TDBCheckBox* chkOpcoes[5]{};  // credit, NF-e, RMA, commission, purchase requests

    TMotivosDevolucoes* Motivos() const { return FMotivos; }
    // Paints the field's control red and gives it the focus.
    void ValidarCamposErroNotify(const QString& Campo);

protected:
    void FormCreate() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    QWidget* Controle(const QString& Campo) const;
    TMotivosDevolucoes* FMotivos = nullptr;
};
