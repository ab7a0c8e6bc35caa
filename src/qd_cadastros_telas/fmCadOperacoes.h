// Unit fmCadOperacoes: the fiscal operation codes (CFOP). Unlike the other
// code-and-description registries the user types the code of a new CFOP,
// since the codes are fixed by law; it is stored zero-padded to four digits.
#pragma once

#include <fmCad2Flds.h>

class QCheckBox;
class TCFOPs;
class TDBCheckBox;
class TDBMemo;

class TfrmCadOperacoes : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadOperacoes(QWidget* Owner = nullptr);
    ~TfrmCadOperacoes() override;

    // The CFOP search of the product registries, which this library cannot
    // link: the program sets it at start-up. Unset, the search does nothing.
    static TPesquisa& PesquisaCFOP();

    QLabel* lblAplicacao{};
    TDBMemo* memAplicacao{};
    TDBCheckBox* chkCalcICMSInter{};

    TCFOPs* CFOPs() const { return FCFOPs; }

protected:
    void FormCreate() override;

    void Incluir() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;
    void actImprimirExecute();

private:
    void CriarComponentes();
    // The query right, unless a new CFOP is being typed.
    void ExigirConsulta() const;
    // The stored text code shown as the edit's integer, "0000".
    void MostrarCodigo(const QString& Codigo);
    TCFOPs* FCFOPs = nullptr;  // owned by the form
};
