#include "dmUploadImagesFromPathModel.h"

#include "uProductImageCacheProvider.h"
#include "uQdImagesServerClientImpl.h"

#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace dmUploadImagesFromPathModel_impl {

using uAppCore::EValidationError;

const QString ParametrosSessaoUpload = QStringLiteral("read_committed\r\nrec_version\r\nnowait");
constexpr int EtapasEnvio = 6;

QString TextoCampo(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

// One statement in a session of its own, committed; Falha names the error
// text. True when a row changed.
bool GravarProduto(const QString& Sql, const QString& CodProduto, const QString& ProductId, const QString& Falha) {
    const IConnectionSessionPtr sessao = Connection->NovaSessao(ParametrosSessaoUpload);
    try {
        IConsultaPtr q = sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        if (!ProductId.isNull()) q->ParamByName(QStringLiteral("product_id")).SetAsString(ProductId);
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Execute();
        const bool alterou = q->RowsAffected() > 0;
        sessao->Commit();
        return alterou;
    } catch (const Exception& e) {
        sessao->Rollback();
        throw EOperationError(Falha.arg(e.Message()));
    }
}

}  // namespace dmUploadImagesFromPathModel_impl

using namespace dmUploadImagesFromPathModel_impl;

TUploadImagesFromPathModel::TUploadImagesFromPathModel() {
    cdsProdutos.setObjectName(QStringLiteral("cdsProdutos"));
    const struct {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
        const char* Rotulo;
    } campos[] = {
        {"id", ftInteger, 0, "#"},
        {"image_index", ftInteger, 0, "Indice"},
        {"acodproduto", ftString, 14, "Código"},
        {"acodbarras", ftString, 14, ""},
        {"areferencia", ftString, 100, "Referência"},
        {"adescricao", ftString, 45, "Descrição"},
        {"cod_marca", ftInteger, 0, "Código"},
        {"descr_marca", ftString, 60, "Descrição"},
        {"nome_arquivo", ftString, 120, "Arquivo de Imagem"},
        {"cod_ident_arquivo", ftString, 100, "Código Identificador"},
        {"extensao", ftString, 10, "Extensão do Arquivo"},
        {"product_id", ftString, 36, "Product Id"},
        {"imagem_enviada", ftString, 1, ""},
    };
    for (const auto& c : campos) cdsProdutos.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    cdsProdutos.CreateDataSet();
    for (const auto& c : campos)
        if (*c.Rotulo) cdsProdutos.FieldByName(QLatin1String(c.Nome)).SetDisplayLabel(QString::fromUtf8(c.Rotulo));
    cdsProdutos.FieldByName(QStringLiteral("cod_marca")).SetDisplayFormat(QStringLiteral("000000"));
    cdsProdutos.AfterScroll = [this](TDataSet& D) {
        if (!FOcupado && OnRegistroAlterado) OnRegistroAlterado(D);
    };
    CriarCliente = [] {
        return std::make_shared<TQdImagesServerClient>(Config->GetEndPointWMS(), Config->GetApiKeyWMS());
    };
}

void TUploadImagesFromPathModel::ListarArquivos(const QString& Pasta) {
    FArquivos.clear();
    const QDir pasta(Pasta);
    for (const char* padrao : {"*.png", "*.jpeg", "*.jpg", "*.webp", "*.bmp", "*.jfif"})
        for (const QString& nome : pasta.entryList({QLatin1String(padrao)}, QDir::Files, QDir::NoSort))
            FArquivos << pasta.filePath(nome);
    std::sort(FArquivos.begin(), FArquivos.end(),
              [](const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) < 0; });
}

void TUploadImagesFromPathModel::CarregarArquivos() {
    const bool porCodigo = TipoIdentificacao == 0;
    if (porCodigo && ExpressaoRegular.trimmed().isEmpty())
        throw EValidationError(QStringLiteral("A expressão regular não foi informada. Verifique e tente novamente"));
    const QRegularExpression expressao(ExpressaoRegular);
    if (porCodigo && !expressao.isValid())
        throw EValidationError(QStringLiteral("A expressão regular informada é inválida. Verifique e tente novamente"));
    cdsProdutos.EmptyDataSet();
    QString anterior;
    int indice = 0;
    for (const QString& arquivo : FArquivos) {
        const QFileInfo info(arquivo);
        QString chave = info.completeBaseName();
        if (porCodigo) {
            const QRegularExpressionMatch m = expressao.match(info.fileName());
            if (!m.hasMatch())
                throw EValidationError(QStringLiteral("A expressão regular informada é inválida. Verifique e tente novamente"));
            chave = m.captured(0);
        }
        indice = (!anterior.isNull() && chave == anterior) ? indice + 1 : 1;
        anterior = chave;
        cdsProdutos.Append();
        cdsProdutos.FieldByName(QStringLiteral("nome_arquivo")).SetAsString(arquivo);
        cdsProdutos.FieldByName(QStringLiteral("extensao")).SetAsString(u'.' + info.suffix());
        cdsProdutos.FieldByName(QStringLiteral("cod_ident_arquivo")).SetAsString(chave);
        cdsProdutos.FieldByName(QStringLiteral("image_index")).SetAsInteger(indice);
        cdsProdutos.Post();
    }
}

void TUploadImagesFromPathModel::LocalizarProdutos() {
    const IConnectionSessionPtr sessao = Connection->NovaSessao(ParametrosSessaoUpload);
    const QString coluna = ColunaChave(TipoIdentificacao);
    try {
        cdsProdutos.SetIndexFieldNames(QStringLiteral("cod_ident_arquivo"));
        for (cdsProdutos.First(); !cdsProdutos.Eof(); cdsProdutos.Next()) {
            const QString chave = TextoCampo(cdsProdutos, "cod_ident_arquivo");
            cdsProdutos.Edit();
            if (chave.isEmpty()) {
                cdsProdutos.FieldByName(QStringLiteral("adescricao")).SetAsString(QStringLiteral("ARQUIVO DE IMAGEM INVÁLIDO"));
                cdsProdutos.Post();
                continue;
            }
            IConsultaPtr q = sessao->NovaConsulta();
            // The column comes from a fixed list; the key is a bound value.
            q->GetSQL().SetText(QStringLiteral(
                                    "select p.marca_id, m.descricao, p.id, p.acodproduto, p.areferencia, p.acodbarras,\n"
                                    "  p.adescricao, p.marca_id cod_marca, m.descricao descr_marca, p.product_id, imagem_enviada\n"
                                    "from produtos p\n"
                                    "  left join marcas m on (p.marca_id = m.id)\n"
                                    "where p.%1 = :chave and p.acodempresa = :acodempresa\n"
                                    "order by m.descricao, p.id")
                                    .arg(coluna));
            q->ParamByName(QStringLiteral("chave")).SetAsString(chave);
            q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
            q->Open();
            if (q->IsEmpty()) {
                cdsProdutos.FieldByName(QStringLiteral("adescricao")).SetAsString(QStringLiteral("PRODUTO NÃO LOCALIZADO"));
            } else {
                for (const char* campo : {"id", "acodproduto", "areferencia", "acodbarras", "adescricao", "cod_marca",
                                          "descr_marca", "product_id", "imagem_enviada"})
                    cdsProdutos.FieldByName(QLatin1String(campo)).SetValue(q->FieldByName(QLatin1String(campo)).Value());
            }
            cdsProdutos.Post();
        }
        sessao->Commit();
        cdsProdutos.SetIndexFieldNames(QString());
        cdsProdutos.First();
        PublicarEstatisticas();
    } catch (const Exception& e) {
        if (cdsProdutos.State() != dsBrowse) cdsProdutos.Cancel();
        sessao->Rollback();
        throw EOperationError(
            QStringLiteral("Não foi possível vincular o diretório de fotos do servidor ao produto. Erro: %1").arg(e.Message()));
    }
}

void TUploadImagesFromPathModel::PublicarEstatisticas() {
    if (!OnEstatisticas) return;
    int encontrados = 0, comId = 0, naoEncontrados = 0, invalidos = 0, enviados = 0, total = 0;
    TClientDataSet clone;
    clone.CloneCursor(cdsProdutos, true);
    for (clone.First(); !clone.Eof(); clone.Next()) {
        ++total;
        const bool invalido = TextoCampo(clone, "cod_ident_arquivo").isEmpty();
        const bool encontrado = !clone.FieldByName(QStringLiteral("id")).IsNull();
        invalidos += invalido;
        encontrados += encontrado;
        naoEncontrados += !encontrado;
        comId += !TextoCampo(clone, "product_id").isEmpty();
        enviados += TextoCampo(clone, "imagem_enviada") == u"T";
    }
    OnEstatisticas(encontrados, comId, naoEncontrados, invalidos, enviados, total);
}

TMyProductImageData TUploadImagesFromPathModel::DadosDaLinha() {
    TMyProductImageData d;
    d.CodProduto = TextoCampo(cdsProdutos, "acodproduto");
    d.Descricao = TextoCampo(cdsProdutos, "adescricao");
    d.Referencia = TextoCampo(cdsProdutos, "areferencia");
    d.CodBarras = TextoCampo(cdsProdutos, "acodbarras");
    d.TipoIdentificacao = TipoIdentificacao;
    d.ProductId = TextoCampo(cdsProdutos, "product_id");
    d.NomeArquivo = TextoCampo(cdsProdutos, "nome_arquivo");
    d.ImageIndex = cdsProdutos.FieldByName(QStringLiteral("image_index")).AsInteger();
    return d;
}

void TUploadImagesFromPathModel::Etapa(int Numero, bool& Cancelar) {
    if (OnProgressoEtapa) OnProgressoEtapa(Numero, EtapasEnvio, Cancelar);
    if (Cancelar) throw EValidationError(QStringLiteral("Operação cancelada pelo usuário"));
}

void TUploadImagesFromPathModel::VincularProductId(const QString& CodProduto, const QString& ProductId) {
    if (ProductId.trimmed().isEmpty())
        throw EValidationError(QStringLiteral(
            "Não foi possível vincular o ProductId do servidor de fotos ao produto. ProductId não informado"));
    if (CodProduto.trimmed().isEmpty())
        throw EValidationError(QStringLiteral(
            "Não foi possível vincular o ProductId do servidor de fotos ao produto. Codigo do produto não informado"));
    GravarProductId(CodProduto, ProductId,
                    QStringLiteral("Não foi possível vincular o diretório de fotos do servidor ao produto. Erro: %1"));
}

void TUploadImagesFromPathModel::MarcarEnviada(const QString& CodProduto, const QString& ProductId) {
    if (ProductId.trimmed().isEmpty())
        throw EValidationError(
            QStringLiteral("Não foi possível marcar o produto como imagem enviada ao servidor. ProductId não informado"));
    if (CodProduto.trimmed().isEmpty())
        throw EValidationError(QStringLiteral(
            "Não foi possível marcar o produto como imagem enviada ao servidor. Codigo do produto não informado"));
    GravarProduto(QStringLiteral("update produtos set imagem_enviada = 'T' where acodproduto = :acodproduto and "
                                 "acodempresa = :acodempresa"),
                  CodProduto, QString(),
                  QStringLiteral("Não foi possível marcar o produto como imagem enviada com o sucesso ao servidor. Erro: %1"));
}

void TUploadImagesFromPathModel::EnviarLinha(IQdImagesServerClient& Cliente, bool& Cancelar) {
    TMyProductImageData d = DadosDaLinha();
    // 1. The product on the server, created when it cannot be found.
    QString id;
    try {
        TGetProductResponse r;
        switch (d.TipoIdentificacao) {
            case 0: Cliente.GetProductBySku(d.CodProduto, r); break;
            case 1: Cliente.GetProductByPartNumber(d.Referencia, r); break;
            default: Cliente.GetProductByGtin14(d.CodBarras, r); break;
        }
        id = r.Id;
    } catch (const Exception&) {
    }
    if (id.trimmed().isEmpty()) {
        try {
            Cliente.CreateProduct({d.CodProduto, d.Descricao, d.Referencia, d.CodBarras}, id);
        } catch (const Exception&) {
        }
    }
    Etapa(1, Cancelar);
    // 2. Linked to the product here.
    VincularProductId(d.CodProduto, id);
    cdsProdutos.Edit();
    cdsProdutos.FieldByName(QStringLiteral("product_id")).SetAsString(id);
    cdsProdutos.Post();
    Etapa(2, Cancelar);
    // 3. The image number replaced: the old one goes, with the cache.
    try {
        Cliente.DeleteImage(id, d.ImageIndex);
    } catch (const Exception&) {
    }
    TImageCacheProvider cache;
    cache.Clear(id);
    Etapa(3, Cancelar);
    // 4. The file.
    Cliente.UploadImage(id, d.NomeArquivo, d.ImageIndex);
    Etapa(4, Cancelar);
    // 5. Read back: only an image the server gives back marks the product.
    QJsonObject resposta;
    Cliente.GetImage(id, d.ImageIndex, true, QStringLiteral("jpg"), 100, resposta);
    if (!resposta.isEmpty()) {
        MarcarEnviada(d.CodProduto, id);
        cdsProdutos.Edit();
        cdsProdutos.FieldByName(QStringLiteral("imagem_enviada")).SetAsString(QStringLiteral("T"));
        cdsProdutos.Post();
    }
    Etapa(5, Cancelar);
    // 6. The read-back answer is not kept.
    cache.Clear(id);
    Etapa(6, Cancelar);
}

void TUploadImagesFromPathModel::EnviarImagens() {
    if (!Config || Config->GetEndPointWMS().trimmed().isEmpty())
        throw EValidationError(QStringLiteral(
            "O endpoint do servidor não foi configurado corretamente. Verifique nas configuracoes do sistema e tente novamente"));
    FOcupado = true;
    bool cancelar = false;
    const int total = cdsProdutos.RecordCount();
    try {
        const IQdImagesServerClientPtr cliente = CriarCliente();
        int linha = 0;
        for (cdsProdutos.First(); !cdsProdutos.Eof(); cdsProdutos.Next()) {
            ++linha;
            const bool enviar = !TextoCampo(cdsProdutos, "acodproduto").isEmpty() && TextoCampo(cdsProdutos, "imagem_enviada") != u"T";
            const QString produto = TextoCampo(cdsProdutos, "acodproduto") + u'-' + TextoCampo(cdsProdutos, "adescricao");
            if (enviar) EnviarLinha(*cliente, cancelar);
            if (OnProgressoRegistro)
                OnProgressoRegistro(enviar ? QStringLiteral("Efetivando alterações no servidor remoto. Produto: %1").arg(produto)
                                           : QStringLiteral("Nenhuma alteração efetuada. Produto: %1").arg(produto),
                                    linha, total, cancelar);
            if (cancelar) throw EValidationError(QStringLiteral("Operação cancelada pelo usuário"));
        }
    } catch (...) {
        if (cdsProdutos.State() != dsBrowse) cdsProdutos.Cancel();
        PublicarEstatisticas();
        FOcupado = false;
        throw;
    }
    PublicarEstatisticas();
    FOcupado = false;
}

QString TUploadImagesFromPathModel::ColunaChave(int TipoIdentificacao) {
    static const char* const colunas[] = {"acodproduto", "areferencia", "acodbarras"};
    return QLatin1String(colunas[qBound(0, TipoIdentificacao, 2)]);
}

bool TUploadImagesFromPathModel::PastaVazia(const QString& Pasta) {
    return QDir(Pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool GravarProductId(const QString& CodProduto, const QString& ProductId, const QString& Falha) {
    return GravarProduto(QStringLiteral("update produtos set product_id = :product_id where acodproduto = :acodproduto and "
                                        "acodempresa = :acodempresa"),
                         CodProduto, ProductId, Falha);
}
