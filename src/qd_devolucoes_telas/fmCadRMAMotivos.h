// Unit fmCadRMAMotivos: the registry of the RMA reasons: a code the
// company's sequence gives and a description.
#pragma once

#include <fmCad2Flds.h>

class TRMAMotivos;

class TfrmCadRMAMotivos : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadRMAMotivos(QWidget* Owner = nullptr);
    ~TfrmCadRMAMotivos() override;

    TRMAMotivos* Motivos() const { return FMotivos; }

protected:
    void FormCreate() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    TRMAMotivos* FMotivos = nullptr;  // owned by the form
};
