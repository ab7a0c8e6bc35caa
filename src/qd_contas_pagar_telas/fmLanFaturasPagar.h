// Unit fmLanFaturasPagar: the supplier invoices. The user opens an invoice
// by number or starts one, picks the supplier, includes the supplier's
// inbound notes that belong to no invoice and its open payables, sees what
// remains to be paid and launches new payables for it. Every write goes
// through the screen's own session, committed or rolled back retaining.
#pragma once

#include "uFaturasPagar.h"

#include <fmCustomLanFaturas.h>

#include <dmConnection.h>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class TNumEdit;

class TfrmLanFaturasPagar : public TfrmCustomLanFaturas {
    Q_OBJECT
public:
    explicit TfrmLanFaturasPagar(QWidget* Owner = nullptr);
    ~TfrmLanFaturasPagar() override;

    void spdFindFaturaClick() override;
    void spdFindParticipanteClick() override;
    void LancarNotaSelecionada() override;
    void LancarTodasNotas() override;
    void LancarContaSelecionada() override;
    void LancarTodasContas() override;
    void ImprimirFatura() override;
    void AtualizarSaldo() override;
    void LimparFatura() override;
    void AtualizarResto() override;
    Currency CalcularResto() override;
    void LimparPesquisaNotas() override;
    void AtualizarRodape() override;
    void PesquisarNotas() override;

    // Leaving the number box: the payables invoice of that number; nothing
    // while a new invoice is being started, or for 0.
    void edtNumeroFaturaExit();
    // The supplier's company name and fantasy name, or "Fornecedor não cadastrado".
    void edtCodParticipanteExit();
    void btnPesquisarContasClick();
    // A number typed in the document column of the included notes, on the
    // row of note NotaDaLinha (0: the blank row): the inbound note of that
    // number, padded to six digits, takes the row; a blank text empties it.
    void DigitarDocumento(int NotaDaLinha, const QString& Texto);
    // F3 in the document column: the supplier's notes outside any invoice.
    void PesquisarNotaDoFornecedor();
    // "Lançar Título": a new payable for what remains, included at once.
    void btnLancarTituloClick();

    TFaturaPagar& Fatura() { return *FFatura; }

    QGroupBox* gpbPrestacaoContas{};
    TztEdit* edtVrNotas{};
    TztEdit* edtVrBoletos{};
    TztEdit* edtResto{};
    QComboBox* cboTipoDocumento{};
    TztEdit* edtNumDocumento{};
    QDateEdit* dtpEmissao{};
    QDateEdit* dtpVencimento{};
    TNumEdit* edtValorTitulo{};
    TztButton* btnLancarTitulo{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    // Back to the stored invoice, or to none while a new one was being started.
    void Cancelar() override;

private:
    void CriarComponentes();
    void MostrarFatura();
    void MostrarBusca();
    void LerCabecalho();
    void LimparNovoTitulo();
    // Runs F in the session; a failure rolls back retaining and shows its message.
    bool NaTransacao(const std::function<void()>& F);

    IConnectionSessionPtr FSessao;
    std::unique_ptr<TFaturaPagar> FFatura;
    std::vector<TNotaFatura> FBuscaNotas;
    std::vector<TTituloFatura> FBuscaTitulos;
    bool FIniciando = false;  // a new invoice whose number is being typed
};
