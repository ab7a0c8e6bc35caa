// The pre-entry's items tied to our products, the links remembered per
// supplier code, and the checks of the confirmation.
#include "uPreLanNFeEnt.h"
#include "DBCampos.h"

#include "uCadProdutosPorCompra.h"

#include <DB.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmProdutosFornecedor.h>
#include <dmProdutosUnidades.h>
#include <uAppCoreExcecoes.h>
#include <uVarConst.h>

#include <QScopeGuard>

#include <array>

namespace {

// The transaction of the pre-entry's own writes (links, a new supplier):
// committed at once, whatever becomes of the note.
IConnectionSessionPtr NovaSessaoPropria() {
    IConnectionSessionPtr sessao =
        Connection->NovaSessao(QStringLiteral("read_committed\nno_rec_version\nwait"));
    sessao->StartTransaction();
    return sessao;
}

QString ColunaDoTipo(TPreLanNFeEnt::TTipoCodigoProduto Tipo) {
    switch (Tipo) {
        case TPreLanNFeEnt::TTipoCodigoProduto::tcCodigo:
            return QStringLiteral("acodproduto");
        case TPreLanNFeEnt::TTipoCodigoProduto::tcReferencia:
            return QStringLiteral("areferencia");
        case TPreLanNFeEnt::TTipoCodigoProduto::tcCodBarras:
            return QStringLiteral("acodbarras");
    }
    throw EArgumentoInvalido(QStringLiteral("Tipo de código do produto não implementado."));
}

QString SoDigitos(const QString& Texto) {
    QString digitos;
    for (const QChar c : Texto)
        if (c.isDigit()) digitos += c;
    return digitos;
}


}  // namespace

void TPreLanNFeEnt::LigarEventos() {
    const auto ligar = [this](const char* Campo, TTipoCodigoProduto Tipo, bool TPreLanNFeEnt::*Outro1,
                              bool TPreLanNFeEnt::*Outro2) {
        cdsItens.FieldByName(QLatin1String(Campo)).OnChange = [this, Tipo, Outro1, Outro2](TField& Sender) {
            if (!(this->*Outro1) && !(this->*Outro2)) TratarCodigoInformado(Sender, Tipo);
        };
    };
    ligar("ACODPRODUTO", TTipoCodigoProduto::tcCodigo, &TPreLanNFeEnt::AtualizandoPorReferencia,
          &TPreLanNFeEnt::AtualizandoPorCodBarras);
    ligar("AREFERENCIA", TTipoCodigoProduto::tcReferencia, &TPreLanNFeEnt::AtualizandoPorCodigo,
          &TPreLanNFeEnt::AtualizandoPorCodBarras);
    ligar("ACODBARRAS", TTipoCodigoProduto::tcCodBarras, &TPreLanNFeEnt::AtualizandoPorCodigo,
          &TPreLanNFeEnt::AtualizandoPorReferencia);
    cdsItens.OnCalcFields = [](TDataSet& D) {
        const QString tipo = D.FieldByName(QStringLiteral("TIPOPRODUTO")).AsString().trimmed();
        QString texto;
        if (!tipo.isEmpty()) {
            try {
                texto = QStringLiteral("%1 - %2").arg(tipo, TTiposProduto::DescricaoDoCodigo(tipo));
            } catch (const uAppCore::EValidationError&) {
                texto = tipo;  // a type the code book does not know is still shown
            }
        }
        D.FieldByName(QStringLiteral("DESCR_TIPOPRODUTO")).SetAsString(texto);
    };
}

void TPreLanNFeEnt::TratarCodigoInformado(TField& Campo, TTipoCodigoProduto Tipo) {
    if (Campo.AsString().isEmpty())
        cdsItens.FieldByName(QStringLiteral("ADESCRICAO")).Clear();
    else
        AssociarProduto(Campo.AsString(), Tipo);
}

bool TPreLanNFeEnt::AssociarProduto(const QString& Codigo, TTipoCodigoProduto Tipo) {
    const QString coluna = ColunaDoTipo(Tipo);
    static const std::array<QString, 3> campos = {QStringLiteral("ACODPRODUTO"), QStringLiteral("AREFERENCIA"),
                                                  QStringLiteral("ACODBARRAS")};
    const QString campo = campos[size_t(Tipo)];

    if (!Carregando) {
        // Another item holding the same identifier: compared on the posted rows.
        TClientDataSet outros;
        outros.CloneCursor(cdsItens, true);
        const QString ordem = cdsItens.FieldByName(QStringLiteral("Ordem")).AsString();
        for (outros.First(); !outros.Eof(); outros.Next()) {
            if (outros.FieldByName(QStringLiteral("Ordem")).AsString() == ordem) continue;
            if (outros.FieldByName(campo).AsString() != Codigo) continue;
            if (Perguntar(OnPergunta,
                          QStringLiteral("Atenção! Este código já foi associado ao produto %1-%2. Deseja continuar "
                                         "mesmo assim?")
                              .arg(outros.FieldByName(QStringLiteral("cProd")).AsString(),
                                   outros.FieldByName(QStringLiteral("xProd")).AsString()),
                          QStringLiteral("Associar produtos"), MB_YESNO | MB_ICONQUESTION) != IDYES) {
                cdsItens.Cancel();
                return false;
            }
            break;
        }
    }

    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select p.acodproduto, p.areferencia, p.acodbarras, p.adescricao, "
                                       "p.tipoproduto from produtos p where p.") +
                        coluna + QStringLiteral(" = :codigo and p.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    const bool achou = !q->IsEmpty();

    bool& atualizando = Tipo == TTipoCodigoProduto::tcCodigo       ? AtualizandoPorCodigo
                        : Tipo == TTipoCodigoProduto::tcReferencia ? AtualizandoPorReferencia
                                                                   : AtualizandoPorCodBarras;
    if (achou) {
        const QString tipoProduto = q->FieldByName(QStringLiteral("tipoproduto")).AsString().trimmed();
        if (!Carregando && (tipoProduto == TTiposProduto::ServicoComICMS() || tipoProduto == TTiposProduto::ServicoSemICMS()) &&
            Perguntar(OnPergunta,
                      QStringLiteral("O item selecionado está configurado como SERVIÇO e consequentemente não "
                                     "movimenta o estoque.\r\nDeseja continuar mesmo assim?"),
                      QStringLiteral("Associação de itens"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            cdsItens.Cancel();
            return false;
        }
        {
            atualizando = true;
            const auto fim = qScopeGuard([&atualizando] { atualizando = false; });
            for (const QString& outro : campos) {
                if (outro == campo) continue;
                TField& destino = cdsItens.FieldByName(outro);
                destino.SetAsString(q->FieldByName(outro).AsString().left(destino.Size()));
            }
        }
        cdsItens.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(q->FieldByName(QStringLiteral("adescricao")).AsString().left(45));
        cdsItens.FieldByName(QStringLiteral("TIPOPRODUTO")).SetAsString(tipoProduto);
        GravarVinculo(q->FieldByName(QStringLiteral("acodproduto")).AsString().trimmed());
    } else {
        atualizando = true;
        const auto fim = qScopeGuard([&atualizando] { atualizando = false; });
        for (const QString& outro : campos)
            if (outro != campo) cdsItens.FieldByName(outro).Clear();
    }
    return achou;
}

void TPreLanNFeEnt::GravarVinculo(const QString& CodProduto) {
    const QString documento = GetDocumentoEmitente();
    const QString cProd = cdsItens.FieldByName(QStringLiteral("cProd")).AsString();
    // While the file is read the code came from this very link.
    if (Carregando && cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed() == CodProduto) return;
    {
        // A link already pointing at the product is left alone: a note of
        // hundreds of known items then costs no write per item.
        TProdutosFornecedor atual(nullptr, Ctx);
        if (atual.Localizar(cProd, documento) && atual.GetCodProduto().trimmed() == CodProduto) return;
    }
    IConnectionSessionPtr sessao = NovaSessaoPropria();
    try {
        TProdutosFornecedor vinculos(nullptr, sessao->Contexto());
        if (vinculos.Localizar(cProd, documento))
            vinculos.Edit();
        else
            vinculos.Append();
        vinculos.SetCodProduto(CodProduto);
        vinculos.SetCodProdutoFornecedor(cProd);
        vinculos.SetCNPJFornecedor(documento);
        vinculos.Post();
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

void TPreLanNFeEnt::ExcluirVinculo() {
    IConnectionSessionPtr sessao;
    try {
        const QString documento = GetDocumentoEmitente();
        sessao = NovaSessaoPropria();
        TProdutosFornecedor vinculos(nullptr, sessao->Contexto());
        // The unique key allows one row per product; every row of the code goes.
        if (vinculos.Localizar(cdsItens.FieldByName(QStringLiteral("cProd")).AsString(), documento))
            while (!vinculos.IsEmpty()) vinculos.Delete();
        sessao->Commit();
    } catch (const Exception&) {
        // The item is cleared all the same; the link is asked for again next time.
        if (sessao) sessao->Rollback();
    }
}

QString TPreLanNFeEnt::FormatarCodigoDigitado(const QString& Texto) {
    const int digitos = Config->GetQtdeDigCodProduto();
    if (Config->GetReferenciaOuCodigo() || GetLocalConfig().GetUsarCodBarras() || digitos <= 0) return Texto;
    bool ok = false;
    const qlonglong numero = Texto.trimmed().toLongLong(&ok);
    if (!ok || numero < 0) throw EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(Texto));
    return QStringLiteral("%1").arg(numero, digitos, 10, QChar(u'0'));
}

bool TPreLanNFeEnt::FiltrarTecla(const QString& Campo, QChar& Tecla) {
    if (Tecla < u'a' || Tecla > u'z') return true;
    if (Campo.compare(QLatin1String("AREFERENCIA"), Qt::CaseInsensitive) == 0) {
        Tecla = Tecla.toUpper();
    } else if (Campo.compare(QLatin1String("ACODPRODUTO"), Qt::CaseInsensitive) == 0) {
        if (Config->GetQtdeDigCodProduto() > 0) return false;
        Tecla = Tecla.toUpper();
    }
    return true;
}

QString TPreLanNFeEnt::ReferenciaDaDescricao(const QString& xProd) {
    const qsizetype traco = xProd.indexOf(u'-');
    return traco < 0 ? QString() : xProd.left(traco).toUpper();
}

void TPreLanNFeEnt::ParaCadaItemSemProduto(const std::function<void()>& Acao) {
    const TBookmark atual = cdsItens.GetBookmark();
    cdsItens.DisableControls();
    const auto fim = qScopeGuard([this, atual] {
        cdsItens.CheckBrowseMode();
        if (cdsItens.BookmarkValid(atual)) cdsItens.GotoBookmark(atual);
        cdsItens.EnableControls();
    });
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        if (!::CampoEmBranco(cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")))) continue;
        Acao();
        cdsItens.CheckBrowseMode();
    }
}

void TPreLanNFeEnt::LocalizarPorCodigoNFe() {
    TBaseProdutos produtos(nullptr, Ctx, false, 0);
    ParaCadaItemSemProduto([&] {
        const QString cProd = cdsItens.FieldByName(QStringLiteral("cProd")).AsString();
        if (!produtos.LocalizarPorReferencia(cProd)) return;
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(cProd);
    });
}

void TPreLanNFeEnt::LocalizarPorEAN() {
    TBaseProdutos produtos(nullptr, Ctx, false, 0);
    ParaCadaItemSemProduto([&] {
        for (const char* campo : {"cEAN", "cEANTrib"}) {
            if (!produtos.LocalizarPorCodBarras(cdsItens.FieldByName(QLatin1String(campo)).AsString())) continue;
            cdsItens.Edit();
            cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(produtos.GetCodProduto());
            return;
        }
    });
}

void TPreLanNFeEnt::LocalizarPorDescricao() {
    TBaseProdutos produtos(nullptr, Ctx, false, 0);
    ParaCadaItemSemProduto([&] {
        const QString referencia = ReferenciaDaDescricao(cdsItens.FieldByName(QStringLiteral("xProd")).AsString());
        if (!produtos.LocalizarPorReferencia(referencia)) return;
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(referencia);
    });
}

void TPreLanNFeEnt::LimparAssociacao() {
    if (cdsItens.IsEmpty() ||
        Perguntar(OnPergunta, QStringLiteral("Tem certeza que deseja desligar esse código do produto da NF-e?"),
                  QStringLiteral("Desligar código"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    ExcluirVinculo();
    cdsItens.Edit();
    for (const char* campo : {"ACODPRODUTO", "AREFERENCIA", "ACODBARRAS"}) cdsItens.FieldByName(QLatin1String(campo)).Clear();
    cdsItens.Post();
}

void TPreLanNFeEnt::LimparTodasAssociacoes() {
    if (Perguntar(OnPergunta, QStringLiteral("Tem certeza que deseja desligar todos os códigos do produto da NF-e?"),
                  QStringLiteral("Desligar código"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    cdsItens.DisableControls();
    const auto fim = qScopeGuard([this] { cdsItens.EnableControls(); });
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        ExcluirVinculo();
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).Clear();
        cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).Clear();
        cdsItens.Post();
    }
    cdsItens.First();
}

void TPreLanNFeEnt::CadastrarFornecedor() {
    IConnectionSessionPtr sessao = NovaSessaoPropria();
    try {
        const auto valor = [this](const char* Campo) { return cdsDados.FieldByName(QLatin1String(Campo)).AsString(); };
        TFornecedores fornecedores(nullptr, sessao->Contexto());
        fornecedores.FindByKey(-1);
        fornecedores.Append();
        fornecedores.SetRazaoSocial(valor("emit_xNome"));
        fornecedores.SetFantasia(valor("emit_xFant"));
        fornecedores.SetEndereco(valor("enderEmit_xLgr"));
        const QString numero = SoDigitos(valor("enderEmit_nro")).left(9);
        fornecedores.SetNumero(numero.isEmpty() ? 0 : numero.toInt());
        fornecedores.SetBairro(valor("enderEmit_xBairro"));
        fornecedores.SetCidade(valor("enderEmit_xMun"));
        fornecedores.SetCodMunicipio(valor("enderEmit_cMun"));
        fornecedores.SetUF(valor("enderEmit_UF"));
        fornecedores.SetCEP(valor("enderEmit_CEP"));
        fornecedores.SetFone(valor("enderEmit_fone"));
        fornecedores.SetTipoCadastro(QStringLiteral("F"));
        if (valor("emit_CNPJ").size() == 14) {
            fornecedores.SetTipo(QStringLiteral("J"));
            fornecedores.SetCGC(valor("emit_CNPJ"));
            fornecedores.SetCGF(valor("emit_IE"));
        } else {
            fornecedores.SetTipo(QStringLiteral("F"));
            fornecedores.SetCPF(valor("emit_CPF"));
            fornecedores.SetRG(valor("emit_IE"));
        }
        fornecedores.SetObservacoes(QStringLiteral("Cadastro realizado via Pré-lançamento da NFe No.: %1")
                                        .arg(valor("cNF").trimmed().toInt(), 9));
        fornecedores.Post();
        sessao->Commit();
    } catch (const Exception& e) {
        sessao->Rollback();
        throw uAppCore::EValidationError(QStringLiteral("Ocorreu um erro ao cadastrar o fornecedor, Erro: ") + e.Message());
    }
}

void TPreLanNFeEnt::VerificarNotaLancada(const QString& ChaveAcesso) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(
        QStringLiteral("select count(*) from notas where chave_acesso = :chave_acesso and tipo = 'E'"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(ChaveAcesso);
    q->Open();
    if (q->Fields()[0].AsInteger() > 0) throw Exception(QStringLiteral("Nota fiscal já lançada no sistema"));
}

void TPreLanNFeEnt::ValidarPedido(int& NumPedCompra) {
    if (!ValidarPedidoCompra) return;
    const QString cancelada = QStringLiteral("Operação cancelada pelo usuário");
    if (NumPedCompra == 0) {
        if (Perguntar(OnPergunta, QStringLiteral("O pedido de compra não foi informado. Deseja continuar assim mesmo?"),
                      QStringLiteral("Pré lançamento de NF-e"), MB_YESNO | MB_ICONQUESTION) == IDYES)
            return;
        if (OnFocarPedido) OnFocarPedido();
        throw Exception(cancelada);
    }
    const auto recusar = [&](const QString& Mensagem) {
        NumPedCompra = 0;
        if (OnFocarPedido) OnFocarPedido();
        throw uAppCore::EValidationError(Mensagem);
    };
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    // The number is the current company's purchase order: each company numbers its own.
    q->GetSQL().SetText(QStringLiteral("select status, acodfornecedor from pedidos where tipo = 'C' and numero = "
                                       ":numero and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(NumPedCompra);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty())
        recusar(QStringLiteral("O pedido de compra informado não foi encontrado. Verifique e tente novamente."));
    const QString status = q->FieldByName(QStringLiteral("status")).AsString().trimmed();

    QString documentoPedido;
    TFornecedores fornecedores(nullptr, Ctx);
    if (fornecedores.FindByKey(q->FieldByName(QStringLiteral("acodfornecedor")).Value()))
        documentoPedido = fornecedores.GetTipo() == QLatin1String("J") ? fornecedores.GetCGC() : fornecedores.GetCPF();
    const QString a = SoDigitos(documentoPedido.trimmed());
    const QString b = SoDigitos(GetDocumentoEmitente().trimmed());
    const QString outroFornecedor = QStringLiteral(
        "O fornecedor do pedido de compra informado não corresponde ao fornecedor do XML. Verifique e tente novamente.");
    if (a.size() > 7 && b.size() > 7) {
        if (a.left(8) != b.left(8)) recusar(outroFornecedor);
        if (a != b &&
            Perguntar(OnPergunta,
                      QStringLiteral("Atenção: O CNPJ do pedido de compra pertence a uma filial diferente do CNPJ do "
                                     "XML, mas o CNPJ base é o mesmo. Deseja continuar mesmo assim?."),
                      QStringLiteral("Atenção"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            throw uAppCore::EValidationError(cancelada);
    } else if (a != b) {
        recusar(outroFornecedor);
    }
    if (status == QLatin1String("B")) recusar(QStringLiteral("O pedido de compra informado já foi totalmente atendido!"));
    if (status == QLatin1String("C")) recusar(QStringLiteral("O pedido de compra informado está cancelado!"));
    if (status == QLatin1String("A") || status == QLatin1String("G"))
        recusar(QStringLiteral("O pedido de compra informado não foi aprovado!"));
}

void TPreLanNFeEnt::VerificarAssociacoes() {
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        if (!::CampoEmBranco(cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")))) continue;
        if (Perguntar(OnPergunta, QStringLiteral("Existem itens que ainda não foram associados. Deseja cadastrá-los agora?"),
                      QStringLiteral("Cadastro de produtos"), MB_YESNO | MB_ICONQUESTION) == IDYES)
            CadastrarProdutos();
        if (OnFocarItens) OnFocarItens();
        throw uAppCore::EValidationError(QStringLiteral("Nem todos os itens foram associados a um produto interno"));
    }
}

void TPreLanNFeEnt::VerificarUnidades() {
    // A second cursor, so that the grid stays where the user left it.
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    TProdutosUnidades unidades(nullptr, Ctx);
    std::vector<QStringList> faltando;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString produto = itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        const QString unidade = itens.FieldByName(QStringLiteral("uCom")).AsString();
        if (!unidades.Localizar(produto, unidade))
            faltando.push_back({produto, itens.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), unidade});
    }
    if (faltando.empty()) return;
    if (CadastrarUnidades && CadastrarUnidades(faltando)) return;
    if (OnFocarItens) OnFocarItens();
    throw uAppCore::EValidationError(
        QStringLiteral("Verifique as unidades de conversão e seus respectivos fatores e tente novamente."));
}

void TPreLanNFeEnt::ValidarConfirmacao(int& NumPedCompra) {
    VerificarNotaLancada(cdsDados.FieldByName(QStringLiteral("chNFe")).AsString());
    ValidarPedido(NumPedCompra);
    VerificarAssociacoes();
    VerificarUnidades();
}

void TPreLanNFeEnt::CadastrarProdutos() {
    TCadProdutosPorCompra cadastro(nullptr, Ctx);
    cadastro.OnPergunta = OnPergunta;
    {
        // The issuer shown in the dialog is the supplier the new products are tied to.
        TFornecedores fornecedores(nullptr, Ctx);
        if (!fornecedores.FindByCNPJCPF(GetDocumentoEmitente()))
            throw uAppCore::EValidationError(QStringLiteral("Fornecedor não cadastrado. Não é possível continuar."));
        const QString cnpj = fornecedores.GetCGC().trimmed();
        const QString documento = cnpj.isEmpty() ? fornecedores.GetCPF().trimmed() : cnpj;
        const TBookmark atual = cdsItens.GetBookmark();
        cdsItens.DisableControls();
        const auto fim = qScopeGuard([this, atual] {
            if (cdsItens.BookmarkValid(atual)) cdsItens.GotoBookmark(atual);
            cdsItens.EnableControls();
        });
        const auto item = [this](const char* Campo) { return cdsItens.FieldByName(QLatin1String(Campo)).AsString(); };
        for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
            if (item("ACODPRODUTO").size() >= 2) continue;
            cadastro.NovaLinha();
            TClientDataSet& linha = cadastro.cdsItens;
            const auto definir = [&linha](const char* Campo, const QString& Valor) {
                TField& f = linha.FieldByName(QLatin1String(Campo));
                f.SetAsString(Valor.left(f.Size() > 0 ? f.Size() : Valor.size()));
            };
            definir("COD_PRODUTO", item("cProd"));
            definir("ADESCRICAO", item("xProd"));
            definir("ACODBARRAS", item("cEAN"));
            definir("AUNIDADE", item("uCom"));
            definir("TIPOPRODUTO", TTiposProduto::MercadoriaRevenda());
            definir("NUM_FCI", item("nFCI"));
            definir("VENDA_FRAC", QStringLiteral("F"));
            linha.FieldByName(QStringLiteral("ICODFORN")).SetValue(fornecedores.GetCodigo());
            definir("CNPJ_FORN", documento);
            definir("ASITUACAOTRIB", item("icms_orig") + item("icms_CST"));
            definir("CLASS_FISCAL", item("NCM"));
            definir("CEST", item("CEST"));
            linha.Post();
        }
    }
    cadastro.FixarBase();
    if (!CadastrarProdutosPorCompra || !CadastrarProdutosPorCompra(cadastro)) return;
    TProdutosFornecedor vinculos(nullptr, Ctx);
    const QString documento = GetDocumentoEmitente();
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        if (!cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().isEmpty()) continue;
        if (!vinculos.Localizar(cdsItens.FieldByName(QStringLiteral("cProd")).AsString(), documento)) continue;
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(vinculos.GetCodProduto());
        cdsItens.CheckBrowseMode();
    }
    cdsItens.First();
}
