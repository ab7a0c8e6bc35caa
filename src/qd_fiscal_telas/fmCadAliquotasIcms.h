// Unit fmCadAliquotasIcms: the registries of two small fiscal tables whose
// code the user types: the ICMS rates (aliquotas, the percentage in place of
// a description) and the ANP codes of fuels and lubricants (anp). The code
// box stays open while inserting, a cancel keeps what was typed there, and
// each refusal leaves the record in edit with what was typed.
#pragma once

#include <fmCadCodigoManual.h>

class TAliquotasIcms;
class TANP;

// What both registries share: a typed code, checked before the base saves
// it, copied into the key column of a new row and shown back once stored;
// a cancel keeps the code typed, so the same row is a Tab away.
class TfrmCadCodigoFiscal : public TfrmCadCodigoDigitado {
    Q_OBJECT
protected:
    using TfrmCadCodigoDigitado::TfrmCadCodigoDigitado;

    // The key column, and the refusal of what the boxes hold (empty when it
    // may be saved).
    virtual QString ColunaCodigo() const = 0;
    virtual QString Recusa() const = 0;
    // The stored code as the code box shows it.
    virtual QString CodigoExibido(const QString& Codigo) const { return Codigo; }

    void Gravar() override;
    void Cancelar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
};

class TfrmCadAliquotasIcms : public TfrmCadCodigoFiscal {
    Q_OBJECT
public:
    explicit TfrmCadAliquotasIcms(QWidget* Owner = nullptr);
    ~TfrmCadAliquotasIcms() override;

    TAliquotasIcms* Aliquotas() const { return FAliquotas; }

protected:
    void FormCreate() override;
    QString ColunaCodigo() const override { return QStringLiteral("ALIQUOTA"); }
    QString Recusa() const override;

private:
    TAliquotasIcms* FAliquotas = nullptr;
};

class TfrmCadANP : public TfrmCadCodigoFiscal {
    Q_OBJECT
public:
    explicit TfrmCadANP(QWidget* Owner = nullptr);
    ~TfrmCadANP() override;

    TANP* ANP() const { return FANP; }

protected:
    void FormCreate() override;
    QString ColunaCodigo() const override { return QStringLiteral("CODIGO"); }
    QString Recusa() const override;
    QString CodigoExibido(const QString& Codigo) const override;
    // A new code starts from what the box holds.
    void Incluir() override;

private:
    TANP* FANP = nullptr;
};
