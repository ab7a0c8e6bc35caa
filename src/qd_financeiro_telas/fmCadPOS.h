// Unit fmCadPOS: the registry of the card terminals: the key the database
// gives, name, serial, whether out of use, and the card administrator the
// terminal belongs to (F3 searches the administrators).
#pragma once

#include <fmCad2Flds.h>

class QLabel;
class TDBCheckBox;
class TDBEdit;
class TPOS;

class TfrmCadPOS : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadPOS(QWidget* Owner = nullptr);
    ~TfrmCadPOS() override;

    TDBEdit* edtSerial{};
    TDBCheckBox* chkInativo{};
    TDBEdit* edtCodigoADM{};
    TDBEdit* edtDescricaoADM{};

    TPOS* POS() const { return FPOS; }

protected:
    void FormCreate() override;
    void Gravar() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    void PesquisarAdministradora();
    TPOS* FPOS = nullptr;  // owned by the form
};
