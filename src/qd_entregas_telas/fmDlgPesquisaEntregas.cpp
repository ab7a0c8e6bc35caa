#include "fmDlgPesquisaEntregas.h"

#include <CustomEdit.h>
#include <dmEmpresas.h>

#include <uDetalhesPesquisa.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <dmPedidos.h>
#include <fmDlgPesquisaPedidoVenda.h>

TfrmDlgPesquisaOrdensEntrega::TfrmDlgPesquisaOrdensEntrega(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaOrdensEntrega"));
    SetCaption(QStringLiteral("Pesquisa Ordens de Entrega"));
    DefinirColunas({{"CODIGO", "Codigo", 80}, {"ADESCRICAO", "Descrição", 360}});
}

void TfrmDlgPesquisaOrdensEntrega::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Condicoes.Add(QStringLiteral("(acodempresa = :acodempresa)"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
}

bool TfrmDlgPesquisaOrdensEntrega::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaOrdensEntrega>(
        Dados, [](TfrmDlgPesquisaOrdensEntrega& D, IBundle& B) {
            B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
            B.SetString(QStringLiteral("descricaco"), D.GetDescricao());
        });
}

TfrmDlgPesquisaMotorista::TfrmDlgPesquisaMotorista(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaMotorista"));
    SetCaption(QStringLiteral("Pesquisa Motorista"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome")});
    cboCampo->setCurrentIndex(CampoPorDescricao);
    DefinirColunas({{"CODIGO", "Codigo", 80}, {"NOME", "Nome", 360}});
}

void TfrmDlgPesquisaMotorista::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Condicoes.Add(QStringLiteral("(acodempresa = :acodempresa)"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
}

bool TfrmDlgPesquisaMotorista::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaMotorista>(Dados, [](TfrmDlgPesquisaMotorista& D, IBundle& B) {
        B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
        B.SetString(QStringLiteral("nome"), D.GetDescricao());
    });
}

bool TfrmDlgPesquisaMotorista::Escolher(int& Codigo) {
    IBundlePtr dados;
    if (!Pesquisar(dados) || !dados) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    return true;
}

TfrmDlgPesquisaVeiculos::TfrmDlgPesquisaVeiculos(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaVeiculos"));
    SetCaption(QStringLiteral("Pesquisa Veículos"));
    SetClientSize(860, 540);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Placa"), QStringLiteral("Modelo"),
                        QStringLiteral("Tipo"), QStringLiteral("Cliente"), QStringLiteral("Número Chassi")});
    cboCampo->setCurrentIndex(CampoPlaca);
    DefinirColunas({{"ID", "Codigo", 70},
                    {"PLACA", "Placa", 90},
                    {"MODELO", "Modelo", 160},
                    {"ADESCRICAO", "Tipo", 150},
                    {"ANOME", "Cliente", 220},
                    {"NUM_CHASSI", "Número Chassi", 160}});
    // The current row's vehicle beside the grid, read only.
    MontarDetalhesPesquisa(AreaDetalhes(), DataSource1,
                           {{"Código:", "edtCodigo", "ID", 0, 0, 1},
                            {"Placa:", "edtPlaca", "PLACA", 0, 2, 1},
                            {"Ano:", "edtAno", "ANO", 0, 4, 1},
                            {"Descrição:", "edtDescricao", "DESCR_VEICULO", 1, 0, 1},
                            {"Modelo:", "edtModelo", "MODELO", 1, 2, 1},
                            {"Chassi:", "edtChassi", "NUM_CHASSI", 1, 4, 1},
                            {"Proprietário:", "edtProprietario", "ANOME", 2, 0, 3},
                            {"Combustível:", "edtCombustivel", "DESC_COMBUSTIVEL", 2, 4, 1},
                            {"Tipo:", "edtTipo", "ADESCRICAO", 3, 0, 3}});
}

// F2 to F7 pick the fields; F8 goes back to the search text.
void TfrmDlgPesquisaVeiculos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F8 && Shift == 0) {
        edtWhat->setFocus(Qt::ShortcutFocusReason);
        Key = 0;
        return;
    }
    TfrmDlgPesquisaCodDesc::FormKeyDown(Key, Shift);
}

// The typed text travels as a parameter; the column comes from the list.
void TfrmDlgPesquisaVeiculos::MontarSQL() {
    Query1.Campos = QStringLiteral("v.id, v.placa, v.modelo, t.adescricao, c.anome, v.num_chassi, v.ano, "
                                   "v.tipo_combustivel, v.cor, v.descr_veiculo, trim(case v.tipo_combustivel "
                                   "when 'A' then 'Álcool' when 'G' then 'Gasolina' when 'D' then 'Diesel' "
                                   "when 'N' then 'Gás Natural' when 'T' then 'Total Flex' when 'O' then 'Outros' "
                                   "end) desc_combustivel");
    Query1.Tabelas = QStringLiteral("veiculos v left join veiculos_tipos t on (v.tipo_id = t.id) "
                                    "left join cliente c on (v.cliente_id = c.acodcliente)");
    Query1.Condicoes.Clear();
    static const char* const colunas[] = {"v.id", "v.placa", "v.modelo", "t.adescricao", "c.anome", "v.num_chassi"};
    const int campo = qBound(0, cboCampo->currentIndex(), 5);
    const QString texto = edtWhat->Text().trimmed();
    if (!texto.isEmpty() && campo == CampoPorCodigo) {
        bool ok = false;
        const int id = texto.toInt(&ok);
        Query1.Condicoes.Add(QStringLiteral("(v.id = :codigo)"));
        DefinirParametro(QStringLiteral("codigo"), ok ? id : -1);
    } else if (!texto.isEmpty()) {
        Query1.Condicoes.Add(QStringLiteral("(upper(%1) like :texto)").arg(QLatin1String(colunas[campo])));
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
    }
    OrdemAtual = QLatin1String(colunas[campo]);
}

bool TfrmDlgPesquisaVeiculos::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaVeiculos>(Dados, [](TfrmDlgPesquisaVeiculos& D, IBundle& B) {
        B.SetInteger(QStringLiteral("codigo"), D.Query1.FieldByName(QStringLiteral("id")).AsInteger());
        B.SetString(QStringLiteral("placa"), D.Query1.FieldByName(QStringLiteral("placa")).AsString());
        B.SetString(QStringLiteral("ano"), D.Query1.FieldByName(QStringLiteral("ano")).AsString());
    });
}

bool TfrmDlgPesquisaVeiculos::Escolher(int& Codigo) {
    IBundlePtr dados;
    if (!Pesquisar(dados) || !dados) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    return true;
}

bool TfrmDlgPesquisaPedidoEntrega::Escolher(int& Numero) {
    QString nome, status;
    return TfrmDlgPesquisaPedidoVenda::Pesquisar(Numero, nome, status, TBasePedidos::BitTipo(QStringLiteral("V")), 0,
                                                 31);
}

TfrmDlgPesquisaRotas::TfrmDlgPesquisaRotas(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRotas"));
    SetCaption(QStringLiteral("Pesquisa Rotas"));
    DefinirColunas({{"ROTA_ID", "Código", 80}, {"DESCRICAO", "Descrição", 360}});
}

bool TfrmDlgPesquisaRotas::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaRotas>(Dados, [](TfrmDlgPesquisaRotas& D, IBundle& B) {
        B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
        B.SetString(QStringLiteral("descricao"), D.GetDescricao());
    });
}

TfrmDlgPesquisaVeiculos_Tipos::TfrmDlgPesquisaVeiculos_Tipos(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaVeiculos_Tipos"));
    SetCaption(QStringLiteral("Pesquisa de Tipos de Veículos"));
    cboCampo->addItem(QStringLiteral("Fabricante"));
    DefinirColunas({{"ID", "Código", 80}, {"ADESCRICAO", "Descrição", 300}, {"ARAZAOSOCIAL", "Fabricante", 240}});
}

// By manufacturer even an empty text needs one: types without are left out.
void TfrmDlgPesquisaVeiculos_Tipos::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Campos = QStringLiteral("v.id, v.adescricao, v.fabricante_id, f.arazaosocial, v.observacoes");
    Query1.Tabelas = QStringLiteral("veiculos_tipos v left join fornecedor f on (v.fabricante_id = f.acodfornecedor)");
    if (cboCampo->currentIndex() != CampoFabricante) return;
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("(upper(f.arazaosocial) like :fabricante)"));
    DefinirParametro(QStringLiteral("fabricante"), TextoLike(edtWhat->Text().trimmed().toUpper()));
    OrdemAtual = QStringLiteral("f.arazaosocial");
}

bool TfrmDlgPesquisaVeiculos_Tipos::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaVeiculos_Tipos>(
        Dados, [](TfrmDlgPesquisaVeiculos_Tipos& D, IBundle& B) {
            B.SetInteger(QStringLiteral("codigo"), D.Query1.FieldByName(QStringLiteral("id")).AsInteger());
            B.SetString(QStringLiteral("descricao"), D.Query1.FieldByName(QStringLiteral("adescricao")).AsString());
        });
}
