// Unit fmCadContabilista: the registry of the accountants of the current
// company: name, documents, telephones and the address, whose postal code
// fills the street, district, city and state. A new accountant's code is
// known only once it is saved.
#pragma once

#include <fmCad2Flds.h>
#include <uAppCore.h>

#include <memory>

class QLabel;
class TCEPS;
class TContabilista;
class TDBEdit;
class TDBMemo;
class TfmeEndereco;

class TfrmCadContabilista : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadContabilista(QWidget* Owner = nullptr);
    ~TfrmCadContabilista() override;

    TDBEdit* edtFone{};
    TDBEdit* edtFax{};
    TDBEdit* edtCelular{};
    TDBEdit* edtEmail{};
    TDBEdit* edtCPF{};
    TDBEdit* edtCNPJ{};
    TDBEdit* edtCRC{};
    TDBMemo* memObservacoes{};
    TfmeEndereco* fmeEndereco1{};

    TContabilista* Contabilista() const { return FContabilista; }

    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The postal code chosen in a search goes into the record, which fills
    // the address.
    void CEPSelecionado(const IBundlePtr& Dados);

protected:
    void FormCreate() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;

    void DSDadosDataChange(TField* Field);
    // In this order; each refusal raises, a question answered No aborts.
    void ValidarDados();
    void ConferirCEP(const QString& CEP, const QString& Endereco, const QString& UF, const QString& Bairro);
    void ValidarEndereco();

private:
    void CriarComponentes();
    void CriarEndereco(QWidget* Pai);
    TContabilista* FContabilista = nullptr;  // owned by the form
    std::unique_ptr<TCEPS> FCEPS;
};
