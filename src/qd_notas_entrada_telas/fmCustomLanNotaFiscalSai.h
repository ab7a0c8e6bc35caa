// Unit fmCustomLanNotaFiscalSai: the entry base made the recording of an
// outbound note issued elsewhere. The participant is a customer, the titles
// grid becomes receivables with the matching credit on the customer's
// account, the goods leave stock from the note's sector, and the header
// carries a seller, a broker and a courier (stored with the note).
#pragma once

#include "fmCustomLanNotaFiscal.h"

#include <uGravacaoNotaSaidaLancada.h>

class QLabel;
class TDBGrid;

class TfrmCustomLanNotaFiscalSai : public TfrmCustomLanNotaFiscal {
    Q_OBJECT
public:
    ~TfrmCustomLanNotaFiscalSai() override;

    // ---- the base's virtual operations --------------------------------------
    bool ExisteNota(const QVariant& Participante, const QString& Modelo, const QString& Numero,
                    const QString& Serie) override;
    bool CarregarNota(const QVariant& Participante) override;
    // The customer's account: known, not blocked, numbered, and with room for
    // the note when its limit is checked.
    void ValidarCredito() override;
    QVariant GetCodParticipante() override;
    void PesquisarPedido() override {}
    void PesquisarOrcamento() override {}
    void PesquisarParticipante() override;
    QString GetSQLTiposNota() override;
    void HabilitarParticipante(bool Habilitar) override;
    // The customer's registry row into the header again (-1 or an unknown
    // code empties the participant's columns).
    void AtualizarDadosParticipante(const QVariant& Codigo) override;
    QString GetTipo() override { return QStringLiteral("S"); }
    QString GetTextoHistorico() override;
    QString MontarFiltroNota() override;
    // TGravacaoNotaSaidaLancada: the receivables of the titles grid with the
    // customer's account credited, the goods out of the note's sector.
    std::unique_ptr<TGravacaoNotaLancada> CriarGravacao() override;
    void PreencherGravacao(TGravacaoNotaLancada& G) override;
    TGravacaoNotaSaidaLancada& GravacaoSaida();

    // ---- own virtual operations ---------------------------------------------
    virtual void PesquisarVendedor();
    virtual void PesquisarCorretor();
    virtual void PesquisarEntregador();

    // The item about to be posted: a PIS or COFINS code that is taxed needs
    // its rate.
    static void ValidarAliquotasPISCOFINS(TDataSet& Itens);

    TAction* actInfoPedOs{};
    TDBEdit* edtCodVendedor{};
    TDBEdit* edtNomeVendedor{};
    QToolButton* spdFindVendedor{};
    TDBEdit* edtCodCorretor{};
    TDBEdit* edtNomeCorretor{};
    QToolButton* spdFindCorretor{};
    TDBEdit* edtCodEntregador{};
    TDBEdit* edtNomeEntregador{};
    QToolButton* spdFindEntregador{};
    QToolButton* spdAtlzParticipante{};
    QLabel* lblInfoPedido{};
    QWidget* tbsNotasPgtos{};
    TDBGrid* dbgPgtos{};

protected:
    explicit TfrmCustomLanNotaFiscalSai(QWidget* Owner = nullptr);
    // The option the menu opens the screen by, which its save asks again;
    // each screen names its own (none: the save is refused).
    QString DireitoSaida;
    QString DireitoNota() const override { return DireitoSaida; }
    void FormCreate() override;
    void AfterConstruction() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // After the base's defaults of a new note.
    virtual void NovaNotaSaida();
    // The box of a header row on "Geral (F7)": code, name and search button.
    void CriarPessoa(const char* Rotulo, const char* Codigo, const char* Nome, TDBEdit*& EdtCodigo, TDBEdit*& EdtNome,
                     QToolButton*& Botao, std::function<void()> Pesquisar, QLayout* Linha);
    void PintarSomenteLeitura(QWidget* Caixa, bool Verde);

private:
    void CriarComponentesSaida();
    IConsultaPtr FContasContabeis;
    TDataSource DSContasContabeis;
};
