// Unit fmCadCodigoManual: the bases of the product registries whose key is
// typed in the code box: units and states always, groups and subgroups
// unless the company numbers them automatically
// (TConfig::GetClasseSubclasseAuto), in which case a new record shows
// "(Auto)" and takes its generator's next value when saved.
#pragma once

#include <Forms.h>
#include <dmUsuarios.h>
#include <fmCad2Flds.h>

#include <QVariant>

// Takes the print button off Form's toolbar, for registries without a listing.
void OcultarImpressao(TfrmToolBarForm& Form);

// Loading and searching need the query right, unless a new record is being
// typed; the code box is open while nothing is edited and for a typed new key.
class TfrmCadCodigoDigitado : public TfrmCad2Flds {
    Q_OBJECT
protected:
    using TfrmCad2Flds::TfrmCad2Flds;

    virtual bool NumeracaoAutomatica() const { return false; }
    void ExigirConsulta() const;
    // A registry whose look-ups are open to whoever opened it.
    bool FConsultaLivre = false;

    void Incluir() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;
};

class TfrmCadCodigoManual : public TfrmCadCodigoDigitado {
    Q_OBJECT
protected:
    explicit TfrmCadCodigoManual(QWidget* Owner = nullptr);

    // Column of the key in the object's dataset ("ACODCLASSE"…).
    virtual QString CampoChave() const = 0;
    // Raised for an empty code or description; each registry words its own.
    [[noreturn]] virtual void RecusarCodigo() const = 0;
    [[noreturn]] virtual void RecusarDescricao() const = 0;

    bool NumeracaoAutomatica() const override;
    void Gravar() override;
    void edtCodigoExit() override;
    // The saved or loaded key, three digits at least.
    void MostrarCodigo();

    // Opens the registry T (right Programa's query right first), and shows
    // Codigo when it exists.
    template <class T>
    static void Abrir(const QString& Programa, const QVariant& Codigo) {
        ExigirDireito(Programa, &TPermissoes::PodeConsultar);
        auto* f = TForm::Create<T>();
        f->Show();
        f->CarregarCodigo(Codigo);
    }
    void CarregarCodigo(const QVariant& Codigo);
};
