// Unit fmDlgPesquisaNotas: the searches of the current company's notes that
// the emission screens open for their references: electronic notes by key
// (TfrmDlgPesquisaNFe), any note, inbound or outbound
// (TfrmDlgPesquisaNotas), and outbound notes of a period
// (TfrmDlgPesquisaNotaSaida). Each searches by number, access key or
// participant name; the typed text reaches the statement only bound.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class QCheckBox;
class TztEdit;

class TfrmDlgPesquisaNotasBase : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaNotasBase(QWidget* Owner = nullptr);

    enum { CampoPorNumero = 0, CampoPorChave = 1, CampoPorParticipante = 2 };

protected:
    // The conditions of the dialog's kind, after the company's.
    virtual void CondicoesDoTipo() {}
    void MontarSQL() override;
    void CampoAlterado() override;
    // The chosen row's columns into Dados, each under its own name.
    void Preencher(IBundle& Dados, std::initializer_list<const char*> Colunas);
};

class TfrmDlgPesquisaNFe : public TfrmDlgPesquisaNotasBase {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaNFe(QWidget* Owner = nullptr);
    // On OK: "documento", "serie", "cnpj" (the participant's) and "chave_acesso".
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void CondicoesDoTipo() override;
};

class TfrmDlgPesquisaNotas : public TfrmDlgPesquisaNotasBase {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaNotas(QWidget* Owner = nullptr);
    // Sale and purchase notes. On OK: "id", "documento", "serie", "modelo",
    // "acodcliente", "acodfornecedor", "cod_participante", "anomecliente",
    // "chave_acesso" and "tipo".
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    void CondicoesDoTipo() override;
};

class TfrmDlgPesquisaNotaSaida : public TfrmDlgPesquisaNotasBase {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaNotaSaida(QWidget* Owner = nullptr);
    // Opcoes (TOpcoesPesquisaNotaSaida, one bit each): the models (bits 0-4,
    // 16, 17), the note types (5-13), the statuses (14 regular, 15
    // cancelled) to list, none of a group meaning all; bit 18 ticks the period
    // box. On OK: "id", "documento", "serie", "modelo", "acodcliente",
    // "sestacao", "chave_acesso", "num_ecf", "dvenda", "valor_contabil" and
    // the device serial as "num_serie_mfe" (CF-e) or "num_serie_ecf".
    static bool Pesquisar(IBundlePtr& Dados, int Opcoes);
    // The same for customer Cliente and the notes of no customer.
    static bool PesquisarPorCliente(IBundlePtr& Dados, const QVariant& Cliente, int Opcoes);

    QCheckBox* chkPeriodo{};
    TztEdit* edtDataInicial{};
    TztEdit* edtDataFinal{};

protected:
    void CondicoesDoTipo() override;

private:
    int Opcoes = 0;
    QVariant Cliente;  // Null: any customer
};
