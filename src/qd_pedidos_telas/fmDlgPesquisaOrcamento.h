// Unit fmDlgPesquisaOrcamento: the search over service orders or service
// quotations by plate, customer, date, number, vehicle or situation. With the
// company's seller password on, a seller who is not a supervisor sees only
// his own orders, and his access closes after 15 idle seconds.
#pragma once

#include <fmDlgPesquisa.h>

#include <QString>
#include <QTimer>

#include <functional>

class QButtonGroup;
class QGroupBox;

class TfrmDlgPesquisaOrcamento : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum {
        CampoPlaca,
        CampoCliente,
        CampoDataEmissao,
        CampoNoControle,
        CampoTipoVeiculo,
        CampoChassi,
        CampoDescVeiculo,
        CampoModeloVeiculo,
        CampoSituacao
    };
    enum { StatusAberto, StatusPendente, StatusConcluido, StatusAgPgtoServicos, StatusTodos };

    explicit TfrmDlgPesquisaOrcamento(QWidget* Owner = nullptr);

    // OrdemServico: service orders (R), else service quotations (X). On Ok
    // the chosen row's number.
    static bool Pesquisar(bool OrdemServico, int& Numero, int StatusSet);

    // The seller-password prompt: true on Ok with the seller's code and name.
    // The seller password prompt unless a test puts its own; empty, every access is refused.
    static std::function<bool(int& Codigo, QString& Nome)> PedirSenhaVendedor;
    // Seconds since the last keyboard or mouse input on the workstation.
    static std::function<qint64()> SegundosSemEntrada;

    bool OrdemServico = true;
    int StatusSet = -1;

    QGroupBox* rgCampo{};
    QButtonGroup* grpCampo{};
    QGroupBox* rgStatus{};
    QButtonGroup* grpStatus{};
    QTimer tmrProtecaoSenhaVendedor{this};

    bool AcessoAberto() const { return FAcessoAberto; }
    int VendedorAcesso() const { return FCodVendedor; }
    void tmrProtecaoSenhaVendedorTimer();
    // Panel 3 with the setting on: the open padlock while a seller's access
    // is open, the closed one otherwise.
    void StatusBar1DrawPanel();

protected:
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void MontarSQL() override;
    void CampoAlterado() override;
    void AlternarOrdenacao(TColumn& Column) override;

private:
    void CriarComponentes();
    bool ObterAcessoVendedor();
    int CampoAtual() const;

    bool FAcessoAberto = false;
    int FCodVendedor = 0;
    QString FNomeVendedor;
    qint64 FLimiteOcioso = 0;  // ms
};
