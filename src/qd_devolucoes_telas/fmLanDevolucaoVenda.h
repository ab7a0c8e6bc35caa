// Unit fmLanDevolucaoVenda: the screen on which the shop records goods a
// customer brings back. It only creates returns: the customer by CPF/CNPJ,
// the reason, the sale document found by key or number, the lines moved into
// the return with their quantities; saving hands the whole return to
// TGravacaoDevolucaoVenda and starts a blank one. A refused save keeps
// everything on screen.
#pragma once

#include <DBClient.h>
#include <dmConnection.h>
#include <fmToolBarForm.h>
#include <uDevolucaoVenda.h>
#include <uPesquisaDocVenda.h>

#include <functional>

class QCheckBox;

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TAction;
class TDBGrid;
class TSpeedButton;

class TfrmLanDevolucaoVenda : public TfrmToolBarForm {
    Q_OBJECT
public:
    explicit TfrmLanDevolucaoVenda(QWidget* Owner = nullptr);
    ~TfrmLanDevolucaoVenda() override;

    QLineEdit* edtCpfCnpj{};
    QLineEdit* edtNomeCliente{};
    // "Motivo da devolução": its code, typed or found by F3, and its
    // description with the reason's settings in the hint.
    QLineEdit* edtCodMotivo{};
    QLineEdit* edtDescricaoMotivo{};
    QLineEdit* edtNumRMA{};
    QComboBox* cboModeloDocumento{};
    // "Tipo de Campo": the document named by its key (0) or by its number,
    // series and cash desk (1); each shows its own page of pgcDocFiscal.
    QComboBox* cboCampoDocFiscal{};
    QStackedWidget* pgcDocFiscal{};
    QLineEdit* edtFiltroChaveAcesso{};
    QLineEdit* edtFiltroNumDocumento{};
    // The series of the chosen model to pick from, or one typed (digits).
    QComboBox* cboFiltroNumSerie{};
    QLineEdit* edtNumCx{};  // "N° Caixa", shown for a packing slip only
    QPushButton* btnPesquisarCupom{};
    // The document's pages: its lines and its payments. Each grid shows a
    // dataset the screen fills from its lists (the lists stay what is
    // saved); the grids group their columns in bands and the return's grid
    // sums its values in its footer.
    QTabWidget* pgcDocVenda{};
    TDBGrid* dbgNotasItems{};
    TDBGrid* dbgNotasPgtos{};
    TClientDataSet cdsNotasItems, cdsNotasPgtos, cdsItems;
    QPushButton* btnAdicionar{};
    QPushButton* btnAdicionarTodos{};
    TDBGrid* dbgItems{};
    QPushButton* btnExcluirItem{};
    // "Emitir NF-e": the reason's choice, shown to the administrator (code
    // 0) alone, who may change it for this return.
    QCheckBox* chkEmiteNFe{};
    QLabel* lblSituacao{};
    QPlainTextEdit* memObservacoes{};
    QLineEdit* edtFone{};  // "Fone / Fax", the customer's, read-only
    // The pages under the return: its observations and its "Configurações"
    // (how the credit voucher prints).
    QTabWidget* pgcGeral{};
    QCheckBox* chkImprimirSaldo{};
    QCheckBox* chkMascararCPFCNPJ{};
    // "Emitir NF-e como destinatário o próprio emitente?": the reason's note
    // type's choice, which the operator may change for this return.
    QCheckBox* chkEmiteNFeProprioNome{};
    TSpeedButton* spdFindCliente{};
    TSpeedButton* spdFindMotivo{};
    TSpeedButton* spdFindRMA{};
    TSpeedButton* spdFindCupomFiscal{};
    QComboBox* cboFiltroItens{};
    QLineEdit* edtFiltroItens{};
    QPushButton* btnLimparFiltroItens{};
    // On the product of the focused grid's current line.
    TAction* actAbrirCadProdutos{};
    TAction* actAbrirAuditoriaProduto{};
    TAction* actAbrirEstatisticasProduto{};
    // Ctrl+I: the document's lines shown, the focus from one grid to the
    // other (from elsewhere to the document's); Ctrl+M: the model combo;
    // Ctrl+P: the payments shown and focused; Ctrl+F: the item filter.
    TAction* actFocoNotasItems{};
    TAction* actFocoPesquisaCupom{};
    TAction* actFocoFormasPgto{};
    TAction* actFocoFiltroProdutos{};
    // "Adicionar Item" (Ctrl+Enter in the document's grid), "Excluir"
    // (Ctrl+Del in the return's grid, which alone enables it) and "Limpar"
    // (Ctrl+L: the return's lines emptied and the document searched again).
    TAction* actAdicionar{};
    TAction* actExcluirItem{};
    TAction* actLimpar{};
    QPushButton* btnLimpar{};
    QLabel* lblObservacaoNFe{};

    // The columns of the return's grid (dbgItems), by group: the product,
    // the quantities, the values, the credit, the seller, the broker, the
    // sale document, and the line's observation.
    enum ColunaItens {
        colCodigo, colDescricao,
        colVendida, colDevolvida, colDisponivel, colDevolver,
        colPreco, colBruto, colDesconto, colFrete, colSubTotal,
        colRessarcivel, colNaoRessarcivel,
        colVendedor, colNomeVendedor, colComissaoVend,
        colCorretor, colNomeCorretor, colComissaoCorr,
        colDocumento, colEmissao, colChave,
        colObservacao,
        // The rows behind the line, shown to every user but the administrator.
        colNotaId, colItemId, colNotaItemId,
        TotalColunasItens
    };
    // The document grid's columns: "Incluir", the product, the quantities,
    // the values, the sale's seller, broker and document, and the rows
    // behind the line (the sale's and the line's).
    enum ColunaNotasItems {
        colDocBotao, colDocItem, colDocCodigo, colDocDescricao,
        colDocVendida, colDocDevolvida, colDocDisponivel,
        colDocPreco, colDocDesconto, colDocFrete,
        colDocVendedor, colDocNomeVendedor, colDocCorretor, colDocNomeCorretor,
        colDocDocumento, colDocEmissao, colDocChave,
        colDocNotaId, colDocId,
        TotalColunasNotasItems
    };
    // The field each column of the two grids shows.
    static QString CampoItens(int Coluna);
    static QString CampoNotasItems(int Coluna);

    // Called after a successful save with the return's id (the credit
    // voucher is printed or mailed from there).
    std::function<void(int IdDevolucao)> AoEmitirComprovante;
    // Sends the return's NF-e after the commit; set to the NF-e emission at
    // creation.
    std::function<void(int NotaId)> EnviarNFe;
    // After the commit, for an authorised note: its DANFE and its XML to
    // the customer; set to the DANFE tool and the NF-e e-mail at creation.
    std::function<void(int NotaId, bool Iex)> ImprimirDanfe;
    std::function<void(int NotaId)> EnviarEmailNFe;

    // The customer typed: found by the digits, his name shown.
    // OferecerCadastro: an unknown CPF/CNPJ offers to register the customer
    // (as the operator leaves the field); otherwise it is refused.
    void ClienteDigitado(bool OferecerCadastro = false);
    // The reason's code typed: the reason found, each thing it will not do
    // confirmed, its settings taken; "Motivo não cadastrado" for an unknown
    // code, which keeps the reason in force. A blank code clears it.
    void MotivoDigitado();
    int MotivoId() const { return FMotivoId; }
    // The RMA number typed: the RMA checked against the customer and the
    // reason; when it names its sale, that sale is found and the RMA's
    // product line put in the return, one unit.
    void RmaDigitado();
    // The chosen model applied: the number's digits, its series, the cash
    // desk for a packing slip and the field it is searched by.
    void ConfigurarPesquisa();
    // The series list of the chosen model, its first entry chosen.
    void CarregarSeries();
    // How many digits the number of the chosen model shows.
    int DigitosNumero() const;
    // Finds the sale document the filter names and lists its lines.
    void PesquisarDocumento();
    // The current document line (or every one left) into the return.
    void AdicionarItem();
    void AdicionarTodos();
    void ExcluirItem();
    void Limpar();
    // The returned quantity of the return's grid row Linha changed to Texto.
    void QuantidadeDigitada(int Linha, const QString& Texto);

    // The searches F3 opens: the customer, the reason, the customer's RMA
    // and the customer's sale documents (the chosen one fills the filter;
    // the operator then presses "Pesquisar").
    void PesquisarCliente();
    void PesquisarMotivo();
    void PesquisarRMA();
    void PesquisarDocumentoVenda();
    // The item filter's field (the combo's index); the text is cleared.
    void EscolherCampoFiltro(int Campo);
    void LimparFiltroItens();
    // The product of the current line of the grid with the focus; empty
    // when neither grid has it or the grid is empty.
    QString ProdutoEmFoco() const;
    void AbrirCadastroProduto();
    void AuditarProduto();
    void EstatisticasProduto();

    const TDocVenda& Documento() const { return FDoc; }
    const QList<TLinhaDevolucao>& Itens() const { return FItens; }
    // The voucher's choices on the "Configurações" page.
    bool ImprimirSaldo() const;
    bool MascararCpfCnpj() const;
    // The return as it would be saved now.
    TDevolucaoVenda Devolucao() const;

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void Incluir() override;
    void Gravar() override;
    void Cancelar() override;
    // The blank return that follows a save is no unsaved work: closing asks
    // only when something was typed, and "Sim" runs the return's own save.
    void FormCloseQuery(bool& CanClose) override;

private:
    // Whether the operator typed anything of a return.
    bool Digitada() const;
    int FMotivoId = 0;  // the reason in force, 0 for none
    bool FConferindoMotivo = false;
    // The reason's settings on the screen: its description and hint, the
    // recipient and NF-e choices, the credit's boxes and columns.
    void AplicarMotivo(const TMotivoDevolucaoVenda* Motivo);
    bool FOferecendoCadastro = false;
    bool FConfiguraComprovante = false;  // the user's right CMP_CRD_CFG_IMP
    bool FDecideNFe = false;             // the user of code 0
    void CriarComponentes();
    // The number typed, zero-padded to the model's digits.
    void FormatarNumero();
    // Model chosen and applied, even when it was already the combo's.
    void EscolherModelo(TModeloDocVenda Modelo);
    void NovaDevolucao();
    void MostrarDocumento();
    void MostrarItens();
    void Adicionar(const TItemDocVenda& Item);
    void CriarAcoesProduto();
    void CriarAcoesFoco();
    void CriarAcoesItens();
    void MostrarPagamentos();
    QHBoxLayout* CriarFiltroItens(QWidget* Pai);
    void CriarGrades(QWidget* Pai);
    // Line Indice of FItens with quantity Qtde, worked out from its sale
    // line as loaded; a refusal leaves it as it was.
    void CalcularQuantidade(int Indice, double Qtde);
    // The line of FItensDoc or FItens at the grid's current row; -1 for none.
    int IndiceDoc() const;
    int IndiceItem() const;
    // Line Indice of FItens into the current row of the return's dataset.
    void EscreverLinha(int Indice);
    void ReexibirItens();

    TDocVenda FDoc;
    QList<TItemDocVenda> FItensDoc;  // the document lines not yet in the return
    QList<TLinhaDevolucao> FItens;
    QList<TMotivoDevolucaoVenda> FMotivos;
    int FClienteId = 0;
    int FRmaId = 0;
    TRegraDinheiro FRegra = TRegraDinheiro::ABNT;  // the company's rounding
    bool FMostrando = false;
    bool FReexibir = false;  // the return's lines shown again once the edit ends
    TDataSource dsNotasItems, dsNotasPgtos, dsItems;
};
