// Unit fmCustomLanNotasServicos: the screen of a service invoice, provided or
// taken: the participant with its registry data, the typed number located or
// inserted, the date and remarks on the first page, and the service's
// activity, description, ISS and total on the second. The descendant holds
// the business object and knows its participants' registry.
#pragma once

#include <fmCadDataSet.h>

class QTabWidget;
class TDBEdit;
class TDBMemo;
class TNotasServicos;
class TSpeedButton;
class TztEdit;

class TfrmCustomLanNotasServicos : public TfrmCadDataSet {
    Q_OBJECT
public:
    ~TfrmCustomLanNotasServicos() override;

    // Leaving the number: during an insert it becomes the invoice's number
    // (unless the participant already has one so numbered); otherwise the
    // invoice is located, and offered for insertion when missing.
    void edtDocumentoExit();
    // The typed number as an integer (0 when empty).
    qint64 NumeroDigitado() const;

    QTabWidget* PageControl1{};
    QWidget *tsDados{}, *tsServicos{};
    TDBEdit* edtParticipante{};
    TSpeedButton* spdFindParticipante{};
    TSpeedButton* spdAtualizarParticipante{};
    TSpeedButton* spdCadastroParticipante{};
    TDBEdit* edtNomeParticipante{};
    TDBEdit* edtCpfCnpj{};
    TDBEdit* edtIE{};
    TDBEdit* edtEndereco{};
    TDBEdit* edtNumero{};
    TDBEdit* edtBairro{};
    TDBEdit* edtCidade{};
    TDBEdit* edtCodMunicipio{};
    TDBEdit* edtUF{};
    TDBEdit* edtCEP{};
    TDBEdit* edtFone{};
    TztEdit* edtDocumento{};
    TDBEdit* edtDtEmissao{};
    TDBMemo* memObservacoes{};
    TDBMemo* memDescricao{};
    TDBEdit* edtCodAtivServ{};
    TDBEdit* edtVrBaseISS{};
    TDBEdit* edtAliqISS{};
    TDBEdit* edtVrISS{};
    TDBEdit* edtVrTotal{};

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    explicit TfrmCustomLanNotasServicos(QWidget* Owner = nullptr);

    // Shows Tela on the invoice of that number and participant, the number in
    // its box; ERecNotFoundError (the screen closed) when there is none.
    static void MostrarNota(TfrmCustomLanNotasServicos* Tela, const QString& Documento, int Participante);
    // The business object of the descendant, set in its FormCreate before the base's.
    void SetNotasServicos(TNotasServicos* Objeto);
    TNotasServicos& Notas() const { return *FNotas; }

    virtual void PesquisarParticipante() = 0;
    virtual void AtualizarParticipante() = 0;
    // The participant's registry data into the row; an unknown code clears
    // them and says so.
    virtual void CarregarParticipante(const QVariant& Codigo);
    virtual void LimparParticipante();
    // The invoice of that number and participant; a missing one is offered
    // for insertion.
    virtual void LocalizarDocumento(qint64 Numero, const QVariant& Participante);
    // The participant's row of the current company (parameters "codigo" and
    // "acodempresa"), its name as "nome" beside the registry columns.
    virtual QString SqlParticipante() const = 0;
    // The number into the edit; outside an insert it is then looked up.
    virtual void SetNumeroDocumento(qint64 Numero);

    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

    void MostrarDados();
    bool Inserindo() const;
    QVariant Participante() const;

private:
    void CriarComponentes();
    void LigarParticipante();
    TNotasServicos* FNotas = nullptr;  // owned by the descendant
};
