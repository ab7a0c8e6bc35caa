// Unit fmDlgPesquisaNotaEntrada: the search of inbound notes (tipo 'E') by
// number, participant, purchase order or access key, optionally within a
// period of the note's date, among the document models the caller chooses.
// It hands back the chosen note's identity.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class QCheckBox;
class TfmePeriodo;

class TfrmDlgPesquisaNotaEntrada : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaNotaEntrada(QWidget* Owner = nullptr);

    enum { CampoNumero = 0, CampoNome = 1, CampoPedido = 2, CampoChave = 3 };
    // The bits of Opcoes: the models included and the period switched on.
    enum : int {
        opRomaneio = 1 << 0,
        opNFModelo1 = 1 << 1,
        opNFConsumidor = 1 << 2,
        opCupomFiscal = 1 << 3,
        opNFe = 1 << 4,
        opCFe = 1 << 16,
        opNFCe = 1 << 17,
        opPeriodo = 1 << 18,
    };

    // Dados is always a new bundle; on a chosen note it holds "id",
    // "documento", "serie", "modelo", "acodfornecedor" and "chave_acesso".
    static bool Pesquisar(IBundlePtr& Dados, int Opcoes);

    // The model codes Opcoes selects, in bit order.
    static QStringList ModelosSelecionados(int Opcoes);

    int Opcoes = 0;
    QCheckBox* chkPeriodo{};
    TfmePeriodo* fmePeriodo1{};

protected:
    void MontarSQL() override;
    QString CampoOrdenacao(TColumn& Column) override;
    void CampoAlterado() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CriarComponentes();
};
