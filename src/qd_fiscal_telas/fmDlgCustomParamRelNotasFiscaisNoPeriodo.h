// Unit fmDlgCustomParamRelNotasFiscaisNoPeriodo: the dialogs of the fiscal
// notes of a period, exits ("NF's de saída no período") and entries ("NF's
// de entrada no período"): the period, the CFOPs, one customer or supplier,
// the date the listing goes by and the kinds of documents, handed to the
// report service. The dialog stays open after each report.
#pragma once

#include <fmDlgParamRelComprasVendas.h>

class QCheckBox;
class QGroupBox;
class QLabel;

class TfrmDlgCustomParamRelNotasFiscaisNoPeriodo : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    TztEdit* edtCFOPs{};
    QLabel* lblCliForn{};
    TztEdit* edtCodigo{};
    QToolButton* spdFindCodigo{};
    TztEdit* edtNomeParticipante{};
    QList<QRadioButton*> rgpTipoData;    // "Emissão", "Ent / Sai"
    QList<QRadioButton*> rgpTipoRel_AS;  // "Analitico", "Sintético"
    QGroupBox* grpNotas{};
    QCheckBox *chkNotas{}, *chkCupons{};

protected:
    TfrmDlgCustomParamRelNotasFiscaisNoPeriodo(QWidget* Owner, const QString& Nome, const QString& Caption,
                                               const QString& Participante, const QString& DicaBusca);
    // Run on leaving the code, by the search button and by Ok.
    virtual void ValidarCodigo() = 0;
    virtual void PesquisarCodigo() = 0;
    virtual void Visualizar() = 0;
    void Executar() override;

    // The CFOP list as typed; one the edit would not take (pasted) is refused.
    QString GetCFOPs() const;
    int GetCodigo() const;
    int GetTipoData() const;
    int GetTipoRelatorio() const;
    // 1 notes, 2 receipts, 3 both, 0 none.
    int GetTiposDoc() const;
    QVariant GetDataIni() const;
    QVariant GetDataFin() const;
    // Fills the name of code Codigo, or empties both with the warning Aviso
    // when Localizar does not find a code other than zero.
    void MostrarParticipante(const std::function<bool(int, QString&)>& Localizar, const QString& Aviso);
};

class TfrmDlgParamRelNotasFiscaisSaiNoPeriodo : public TfrmDlgCustomParamRelNotasFiscaisNoPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelNotasFiscaisSaiNoPeriodo(QWidget* Owner = nullptr);
    static void Abrir();

protected:
    void ValidarCodigo() override;
    void PesquisarCodigo() override;
    void Visualizar() override;
};

class TfrmDlgParamRelNotasFiscaisEntNoPeriodo : public TfrmDlgCustomParamRelNotasFiscaisNoPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelNotasFiscaisEntNoPeriodo(QWidget* Owner = nullptr);
    static void Abrir();

protected:
    void ValidarCodigo() override;
    void PesquisarCodigo() override;
    void Visualizar() override;
};
