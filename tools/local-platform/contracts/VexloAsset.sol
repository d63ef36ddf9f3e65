// SPDX-License-Identifier: UNLICENSED
pragma solidity ^0.8.20;

import {Ownable} from "@openzeppelin/contracts/access/Ownable.sol";
import {ERC721} from "@openzeppelin/contracts/token/ERC721/ERC721.sol";
import {ERC721Enumerable} from "@openzeppelin/contracts/token/ERC721/extensions/ERC721Enumerable.sol";

/// A collection of avatars or of items. Tokens are numbered from 1, and a token's URI is its DNA.
contract VexloAsset is ERC721Enumerable, Ownable {
    mapping(uint256 => string) private dna;

    constructor(string memory title, string memory ticker) ERC721(title, ticker) Ownable(msg.sender) {}

    function safeMint(address to, string calldata uri) external onlyOwner {
        uint256 tokenId = totalSupply() + 1;
        dna[tokenId] = uri;
        _safeMint(to, tokenId);
    }

    function tokenURI(uint256 tokenId) public view override returns (string memory) {
        _requireOwned(tokenId);
        return dna[tokenId];
    }
}
