#include "dmInventario.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>

using uAppCore::EValidationError;

namespace {

bool MesmoCNPJ(const QString& DoArquivo, const QString& DaEmpresa) {
    return uInventario::SomenteAlfanumericos(DoArquivo) == uInventario::SomenteAlfanumericos(DaEmpresa);
}

// Items belong to the inventory of the H005 before them: a file that lists
// them first does not follow the layout, and is refused before anything is
// stored.
[[noreturn]] void H010SemH005(int Linha) {
    throw EValidationError(
        Format(QStringLiteral("Registro H010 antes do registro H005 (data do inventário) na linha %d"), {Linha}));
}

}  // namespace

// ---- TValidadorArquivoSped -------------------------------------------------------------------

TValidadorArquivoSped::TValidadorArquivoSped(const QString& CNPJ) : FCNPJ(CNPJ) {}

int TValidadorArquivoSped::Executar(const QString& Arquivo) {
    FTemH005 = false;
    TSpedFileProcessor processador(std::make_shared<TFileReader>(Arquivo));
    processador.DataProcessor().SetOuvinte0000(this);
    processador.DataProcessor().SetOuvinteBlocoH(this);
    processador.Processar();
    return 0;
}

void TValidadorArquivoSped::Registro0000(TSpedFileProcessor&, const QString& CNPJ) {
    if (!MesmoCNPJ(CNPJ, FCNPJ))
        throw EValidationError(QStringLiteral(
            "Erro (Registro: 0000): O CNPJ da empresa não corresponde ao CNPJ que consta no arquivo."));
}

void TValidadorArquivoSped::RegistroH001(TSpedFileProcessor&, const QString& IndMov) {
    if (IndMov != u"0") throw EValidationError(QStringLiteral("Erro (Registro: H001): O inventário não contém itens."));
}

void TValidadorArquivoSped::RegistroH005(TSpedFileProcessor&, const TSped_H005&) { FTemH005 = true; }

void TValidadorArquivoSped::RegistroH010(TSpedFileProcessor& Sender, const TSped_H010& Registro) {
    if (!FTemH005) H010SemH005(Sender.NumeroLinha());
    if (Registro.VL_UNIT < -0.001)
        throw EValidationError(
            Format(QStringLiteral("Erro (Registro: H010): Valor do item inválido.\r\n\r\nCodigo: %s\r\nValor: %.2f"),
                   {Registro.COD_ITEM, Registro.VL_UNIT}));
}

void TValidadorArquivoSped::FimBlocoH(TSpedFileProcessor&) {}

// ---- TImportadorInventarioSped ---------------------------------------------------------------

TContextoImportacaoSped TContextoImportacaoSped::Atual() {
    TContextoImportacaoSped c;
    if (Connection) {
        c.Banco = Connection->Database1.DatabaseName();
        c.Usuario = Connection->Database1.Params().Values(QStringLiteral("user_name"));
        c.Senha = Connection->Database1.Params().Values(QStringLiteral("password"));
    }
    c.Empresa = CodigoEmpresaAtual();
    if (Connection) c.CNPJ = uInventario::CNPJEmpresa(c.Empresa);
    if (UsuarioLogado) c.UsuarioId = UsuarioLogado->GetCodigo().toInt();
    return c;
}

// Released in reverse order: the statements, the session (rolled back when
// still active), then the connection, whose destructor disconnects.
struct TImportadorInventarioSped::TEstado {
    std::unique_ptr<TConnection> Conexao;
    IConnectionSessionPtr Sessao;
    TIBSQL Cabecalho;
    TIBSQL Item;
};

TImportadorInventarioSped::TImportadorInventarioSped(TContextoImportacaoSped Contexto)
    : FContexto(std::move(Contexto)) {}

TImportadorInventarioSped::~TImportadorInventarioSped() = default;

int TImportadorInventarioSped::Executar(const QString& Arquivo) {
    FInventarioId = 0;
    FEstado = std::make_unique<TEstado>();
    try {
        FEstado->Conexao = TConnection::CriarConexao(FContexto.Banco, FContexto.Usuario, FContexto.Senha);
        FEstado->Sessao = FEstado->Conexao->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
        FEstado->Sessao->StartTransaction();
        for (TIBSQL* q : {&FEstado->Cabecalho, &FEstado->Item}) {
            q->SetDatabase(&FEstado->Sessao->GetDatabase());
            q->SetTransaction(&FEstado->Sessao->GetTransaction());
        }
        FEstado->Item.SQL().SetText(QStringLiteral(
            "insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, preco_venda, "
            "preco_compra, preco_custo, preco_contabil, qtde_inicial, qtde_entrada, qtde_saida, qtde_a_faturar, "
            "qtde_reservado, qtde_bloqueado) values (:inventario_id, :acodempresa, :acodproduto, :quant, :preco, "
            ":preco, :preco, :preco, 0, 0, 0, 0, 0, 0)"));

        TSpedFileProcessor processador(std::make_shared<TFileReader>(Arquivo));
        processador.DataProcessor().SetOuvinte0000(this);
        processador.DataProcessor().SetOuvinteBlocoH(this);
        processador.Processar();
        FEstado->Sessao->Commit();
    } catch (...) {
        if (FEstado->Sessao && FEstado->Sessao->GetTransaction().InTransaction()) {
            try {
                FEstado->Sessao->Rollback();
            } catch (const Exception&) {
                // The import's own error is the one to report; the session's
                // release rolls back what this could not.
            }
        }
        FEstado.reset();
        throw;
    }
    FEstado.reset();
    return FInventarioId;
}

void TImportadorInventarioSped::Registro0000(TSpedFileProcessor&, const QString& CNPJ) {
    if (!MesmoCNPJ(CNPJ, FContexto.CNPJ))
        throw EValidationError(
            QStringLiteral("O CNPJ da empresa não corresponde ao CNPJ que consta no arquivo."));
}

void TImportadorInventarioSped::RegistroH001(TSpedFileProcessor&, const QString&) {}

void TImportadorInventarioSped::RegistroH005(TSpedFileProcessor&, const TSped_H005& Registro) {
    TIBSQL& id = FEstado->Cabecalho;
    id.Close();
    id.SQL().SetText(QStringLiteral("select gen_id(inventarios_idgen, 1) from rdb$database"));
    id.ExecQuery();
    FInventarioId = id.Fields()[0].AsInteger();
    id.Close();

    TIBSQL& q = FEstado->Cabecalho;
    q.SQL().SetText(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) "
                                   "values (:id, :acodempresa, :descricao, :data)"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(FInventarioId);
    q.ParamByName(QStringLiteral("acodempresa")).SetAsString(FContexto.Empresa);
    q.ParamByName(QStringLiteral("descricao"))
        .SetAsString(Format(QStringLiteral("INV. DE %s IMP. DO SPED"), {DateToStr(Registro.DT_INV)}).left(40));
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(Registro.DT_INV);
    q.ExecQuery();
}

void TImportadorInventarioSped::RegistroH010(TSpedFileProcessor& Sender, const TSped_H010& Registro) {
    if (FInventarioId == 0) H010SemH005(Sender.NumeroLinha());
    TIBSQL& q = FEstado->Item;
    q.ParamByName(QStringLiteral("inventario_id")).SetAsInteger(FInventarioId);
    q.ParamByName(QStringLiteral("acodempresa")).SetAsString(FContexto.Empresa);
    q.ParamByName(QStringLiteral("acodproduto")).SetAsString(Registro.COD_ITEM);
    q.ParamByName(QStringLiteral("quant")).SetAsFloat(Registro.QTD);
    q.ParamByName(QStringLiteral("preco")).SetAsFloat(Registro.VL_UNIT);
    q.ExecQuery();
}

void TImportadorInventarioSped::FimBlocoH(TSpedFileProcessor&) {}
